/*
 * Holds the shared duration settings as one function-local static, builds the program's font with
 * fallback families, and sets a widget's text colour through its palette.
 */
#include "SkinTheme.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

TSkinDurations &skinDurations()
{
    static TSkinDurations durations;
    return durations;
}

QFont skinFont(int pixelSize, int weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    // Non-positive sizes become 1 pixel, so a computed size of zero still yields a usable font.
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText and editable text widgets draw with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
