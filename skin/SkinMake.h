#pragma once
// The kit's usual controls made in one call: named (the name is the control's objectName, as
// tests and assistive technology find it), parented, and with the look the screens share, so a
// screen says only what differs.

class QColor;
class QString;
class QTextEdit;
class QWidget;
class TSkinButton;
class TSkinCheckBox;
class TSkinPanel;

// Lays `content` over the whole of `panel`, no margins, whatever size it would choose itself.
void fillPanel(QWidget *panel, QWidget *content);

// A see-through panel that still takes taps: a place for other controls, or a tap area.
TSkinPanel *clearPanel(QWidget *parent, const char *name);
// A white rounded panel, the ground of a list or a box of settings.
TSkinPanel *whitePanel(QWidget *parent, const char *name);

// A command: a bright filled button with a white caption.
TSkinButton *solidButton(QWidget *parent, const char *name, const QString &caption,
                         const QColor &colour, int fontSize);
// One of several choices: a white card that stays pushed, one pushed in `pushGroup` at a time.
TSkinButton *choiceButton(QWidget *parent, const char *name, const QString &caption,
                          int pushGroup, int fontSize);
// A quiet caption that turns blue while pressed, like a link.
TSkinButton *linkButton(QWidget *parent, const char *name, const QString &caption);

// An option of a settings box.
TSkinCheckBox *optionBox(QWidget *parent, const char *name, const QString &caption);

// A help text to read, blue on its panel's ground: the keyboard reaches it and its arrows move
// along the lines; a finger does not select it.
QTextEdit *helpText(QWidget *parent, const char *name, const QString &text);
