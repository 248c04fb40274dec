#include "skin/SkinTheme.h"

#include <QStringList>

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
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}
