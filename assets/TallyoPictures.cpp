/*
 * Builds the program's picture lists as resource paths under ":/pictures/". Each list's order
 * fixes the index by which screens pick a picture. cardBackNames alone returns translated display
 * text instead of paths.
 */
#include "TallyoPictures.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// Prefixes each bare file name with ":/pictures/" in the given order, so a path's index equals its
// name's position; no names give an empty list.
QStringList resources(std::initializer_list<const char*> names)
{
    QStringList paths;
    for (const char* name : names)
        paths << QStringLiteral(":/pictures/") + QLatin1String(name);
    return paths;
}

} // namespace

namespace TallyoPictures {

QStringList cards()
{
    // Faces sit at 0-3, the blank face at 4 and the backs at 5-9. cardBackNames lists the backs in
    // this same order, so back 5 pairs with name 0.
    return resources({"card-spade.svg", "card-heart.svg", "card-club.svg", "card-diamond.svg",
                      "card-blank.svg", "back-stars.svg", "back-dots.svg", "back-stripes.svg",
                      "back-waves.svg", "back-checks.svg"});
}

QStringList cardBackNames()
{
    // QT_TRANSLATE_NOOP only marks these for the translation tools in the TallyoPictures context;
    // the array keeps the untranslated source text.
    static const char *const names[] = {
        //: Card back pattern: stars
        QT_TRANSLATE_NOOP("TallyoPictures", "星星"),
        //: Card back pattern: dots
        QT_TRANSLATE_NOOP("TallyoPictures", "圆点"),
        //: Card back pattern: stripes
        QT_TRANSLATE_NOOP("TallyoPictures", "条纹"),
        //: Card back pattern: waves
        QT_TRANSLATE_NOOP("TallyoPictures", "波浪"),
        //: Card back pattern: checks
        QT_TRANSLATE_NOOP("TallyoPictures", "格子"),
    };
    QStringList translated;
    // Looked up on every call, so the names follow whichever translation is installed at that
    // moment.
    for (const char *name : names)
        translated << QCoreApplication::translate("TallyoPictures", name);
    return translated;
}

QStringList operators()
{
    return resources({"op-add.svg", "op-subtract.svg", "op-multiply.svg", "op-divide.svg"});
}

QStringList successes()
{
    return resources({"success-trophy.svg", "success-star.svg", "success-medal.svg",
                      "success-rainbow.svg", "success-fireworks.svg"});
}

QStringList titles()
{
    return resources({"title-24point.svg", "title-numbersum.svg"});
}

QStringList menuIcons()
{
    return resources({"menu-self.svg", "menu-duel.svg", "menu-team.svg", "menu-team-create.svg"});
}

QStringList tabIcons()
{
    // Each pressed form follows its normal icon, so icon 2k pairs with pressed icon 2k+1.
    return resources({"tab-24point.svg", "tab-24point-pressed.svg",
                      "tab-numbersum.svg", "tab-numbersum-pressed.svg",
                      "tab-photo.svg", "tab-photo-pressed.svg",
                      "tab-myinfo.svg", "tab-myinfo-pressed.svg",
                      "tab-oral.svg", "tab-oral-pressed.svg"});
}

QStringList verdicts()
{
    return resources({"verdict-right.svg", "verdict-wrong.svg"});
}

QStringList loginHelpIcons()
{
    return resources({"icon-user.svg", "icon-lock.svg"});
}

QStringList signInIcons()
{
    return resources({"login-chat.svg", "login-phone.svg", "login-mail.svg"});
}

} // namespace TallyoPictures
