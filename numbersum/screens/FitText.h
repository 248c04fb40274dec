#pragma once
// Captions that keep to their box: English runs longer than the Chinese the boxes were drawn
// for, so a caption too wide for its box is drawn smaller, down to a size a child still reads.
// A caption that fits keeps its size, so the Chinese screens look as they always did.

#include <QFont>

class QString;

// `font` at the largest pixel size from `largest` down to `smallest` at which `text` fits in
// `width` pixels on one line.
QFont fittingFont(QFont font, const QString &text, int width, int largest, int smallest = 10);
