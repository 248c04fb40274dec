#pragma once
// The texts a player meets on a screen, for the language tests: every visible widget's own text
// (labels, buttons, edits, text boxes, window titles, tooltips) and every name, description and value on the
// accessibility tree beneath it, which is also what a screen reader says. In English none may
// hold Chinese.

#include "Language.h"
#include "SkinButton.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

namespace playertexts {

// Han ideographs, CJK punctuation and full-width forms (",", ":", "＋").
inline bool hasChinese(const QString &text)
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

inline void collectAccessible(QAccessibleInterface *node, QStringList &texts, int depth = 0)
{
    if (!node || depth > 40 || node->state().invisible)
        return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessible(node->child(i), texts, depth + 1);
}

// Every text on `root` and its visible descendants; `root` itself must be visible.
inline QStringList texts(QWidget *root)
{
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        found << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
              << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget))
            found << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            found << button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            found << edit->text() << edit->placeholderText();
        else if (auto *text = qobject_cast<QTextEdit *>(widget))
            found << text->toPlainText();
    }
    collectAccessible(QAccessible::queryAccessibleInterface(root), found);
    found.removeAll(QString());
    return found;
}

// The texts on `root` that hold Chinese.
inline QStringList chineseTexts(QWidget *root)
{
    QStringList chinese;
    for (const QString &text : texts(root))
        if (hasChinese(text))
            chinese << text;
    chinese.removeDuplicates();
    return chinese;
}

// Whether the caption of `button` fits whole at its own font, on one line: the kit draws it
// inside the border, 4 pixels in (a caption that does not shrinks or wraps).
inline bool captionFitsWhole(const TSkinButton *button)
{
    const TSkinButtonLook look = button->look();
    return QFontMetricsF(look.font).horizontalAdvance(button->text())
           <= button->width() - look.borderWidth - 8;
}

// The visible texts under `root` that do not fit their widget: a label's line wider than it (or,
// wrapping, taller), a button's caption that does not fit even at the smallest caption size.
inline QStringList clippedTexts(QWidget *root)
{
    QStringList clipped;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A phrase label breaks and shrinks its phrases itself (skin/PhraseLabel.h).
            if (label->text().isEmpty() || Qt::mightBeRichText(label->text())
                || label->inherits("TPhraseLabel"))
                continue;
            const QRect room = label->contentsRect();
            const QFontMetrics metrics(label->font());
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : metrics.horizontalAdvance(label->text()) <= room.width() + 1;
            if (!fits)
                clipped << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
        } else if (auto *button = qobject_cast<TSkinButton *>(widget)) {
            if (button->text().isEmpty() || button->hasIcon())
                continue;
            const QSizeF room = QRectF(button->rect()).adjusted(4, 2, -4, -2).size();
            const TFittedText fitted = fitText(button->text(), button->look().font, room);
            const QRectF drawn = QFontMetricsF(fitted.font).boundingRect(QRectF(QPointF(), room),
                                                                         fitted.flags, button->text());
            if (drawn.width() > room.width() + 0.5 || drawn.height() > room.height() + 0.5)
                clipped << QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
        }
    }
    return clipped;
}

// The program speaks `language` while this lives, and Chinese again after. Create it before the
// screens: a widget words itself when it is made.
class TLanguageScope {
public:
    explicit TLanguageScope(const QString &language) { installLanguage(language); }
    ~TLanguageScope() { installLanguage(QStringLiteral("zh")); }
    TLanguageScope(const TLanguageScope &) = delete;
    TLanguageScope &operator=(const TLanguageScope &) = delete;
};

} // namespace playertexts
