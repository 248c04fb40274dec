#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The one place where the kit's look lives: palette, radii, fonts and
// durations. Screens name a colour from here rather than spelling out RGB,
// so the whole program can be re-skinned in this file.
namespace TSkinPalette {
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Window{0xE6, 0xE6, 0xE6};      // light grey page background
inline const QColor Text{0x32, 0x32, 0x32};        // body text and tab captions
inline const QColor SoftText{0x5D, 0x64, 0x67};
inline const QColor Line{0xED, 0xED, 0xED};        // thin dividers
inline const QColor Blue{0x1E, 0x6F, 0xE8};        // numbers and highlights
inline const QColor RoyalBlue{0x41, 0x69, 0xE1};
inline const QColor CornflowerBlue{0x64, 0x95, 0xED};
inline const QColor DodgerBlue{0x1E, 0x90, 0xFF};
inline const QColor Coral{0xFF, 0x7F, 0x50};
inline const QColor Green{0x4D, 0xC0, 0x60};
inline const QColor HintTeal{0x00, 0x97, 0xA7};    // the hint: its button, words and rings
inline const QColor DarkViolet{0x94, 0x00, 0xD3};
inline const QColor Red{0xE5, 0x39, 0x35};
inline const QColor Yellow{0xFF, 0xD6, 0x00};      // caption of the pressed tab
inline const QColor Grey{0x8A, 0x8F, 0x94};
inline const QColor DarkGrey{0x55, 0x55, 0x55};
inline const QColor Aqua{0x7F, 0xF5, 0xF1};
inline const QColor Bisque{0xFF, 0xE4, 0xC4};
inline const QColor SilverVeil{0xC0, 0xC0, 0xC0, 0x78}; // over a closed sum board
inline const QColor PickVeil{0x00, 0x00, 0x00, 0x78};   // over a picked card or operator
inline const QColor NavajoVeil{0xFF, 0xDE, 0xAD, 0xB4};  // the sum practice screen's top band
inline const QColor TabBar{0xFF, 0xFF, 0xFF};      // the page control's bar
inline const QColor TabPill{0x2D, 0x5B, 0xD8};     // behind the pressed tab
inline const QColor HintFill{0x20, 0x20, 0x20, 0xC8};
inline const QColor BoxVeil{0x00, 0x00, 0x00, 0x66}; // dims the screen under a message box
inline const QColor ScrollGroove{0xEF, 0xF1, 0xF4};
inline const QColor ScrollThumb{0xB4, 0xBC, 0xC8};
inline const QColor ScrollThumbHeld{0x8A, 0x93, 0xA1};
inline const QColor FocusMark{0x1E, 0x6F, 0xE8};    // the keyboard focus ring

// A disabled control's colour: the same hue washed toward white, still solid, so nothing
// behind the control shows through it.
inline QColor paled(const QColor &colour)
{
    constexpr qreal kWash = 0.6;
    const auto wash = [](int channel) { return qRound(channel + (255 - channel) * kWash); };
    return QColor(wash(colour.red()), wash(colour.green()), wash(colour.blue()), colour.alpha());
}
} // namespace TSkinPalette

namespace TSkinMetrics {
inline constexpr qreal CornerRadius = 10.0;
inline constexpr qreal SmallRadius = 6.0;
inline constexpr qreal FocusMarkWidth = 3.0;
// Lines that shrink to show a long number whole stop at these sizes: the step lines at a size a
// child still reads easily, the counters where ten-digit counts and seconds still fit the row.
inline constexpr int SmallestStepPixelSize = 16;
inline constexpr int SmallestCounterPixelSize = 10;
inline constexpr int HintPadding = 20;   // a hint is as wide as its text plus this
inline constexpr int HintFontSize = 14;
} // namespace TSkinMetrics

// Every duration of the kit. Tests set them to zero so fades end at once.
struct TSkinDurations {
    int hintOpaqueMs = 1000;  // a hint stays fully opaque this long, then fades
    int hintStepMs = -1;      // when 0 or more, replaces the fade step the caller asked for
};
TSkinDurations &skinDurations();

// The CJK-capable font of the program's Chinese text (the screens' "黑体"),
// at a pixel size; the families are tried in order so it renders anywhere.
QFont skinFont(int pixelSize, int weight = QFont::Normal);

// Draws a plain Qt text widget's text in `color` (through its palette, not a style sheet).
void setTextColor(QWidget *widget, const QColor &color);
