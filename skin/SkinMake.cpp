/*
 * Builds the kit's usual controls in one call each. Every maker creates the widget under its
 * parent, sets objectName from the given name, and applies the shared look. namedPanel and
 * lookedButton hold the steps panels and buttons share. The public makers add a fill, corners, a
 * push group, colours or a font on top. fillPanel is separate: it gives a panel a margin-less
 * layout holding one content widget.
 */
#include "SkinMake.h"

#include "SkinButton.h"
#include "SkinCheckBox.h"
#include "SkinFocus.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The name goes through QLatin1String, so it is read as Latin-1 text.
TSkinPanel *namedPanel(QWidget *parent, const char *name)
{
    auto *panel = new TSkinPanel(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

TSkinButton *lookedButton(QWidget *parent, const char *name, const QString &caption,
                          const TSkinButtonLook &look)
{
    auto *button = new TSkinButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setLook(look);
    return button;
}
} // namespace

void fillPanel(QWidget *panel, QWidget *content)
{
    // With an Ignored policy, the content's own size hint neither grows nor shrinks the panel; the
    // layout simply hands it the panel's area.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The layout is installed on panel itself, so the panel should have no layout yet.
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

TSkinPanel *clearPanel(QWidget *parent, const char *name)
{
    TSkinPanel *panel = namedPanel(parent, name);
    // Only the fill is switched off; the widget stays and still receives mouse events.
    panel->setFillDrawn(false);
    return panel;
}

TSkinPanel *whitePanel(QWidget *parent, const char *name)
{
    TSkinPanel *panel = namedPanel(parent, name);
    // The fill is white and the corners use the shared radius.
    panel->setFillColor(TSkinPalette::White);
    panel->setCornerRadius(TSkinMetrics::CornerRadius);
    return panel;
}

TSkinButton *solidButton(QWidget *parent, const char *name, const QString &caption,
                         const QColor &colour, int fontSize)
{
    return lookedButton(parent, name, caption, TSkinButtonLook::solid(colour, fontSize));
}

TSkinButton *choiceButton(QWidget *parent, const char *name, const QString &caption,
                          int pushGroup, int fontSize)
{
    TSkinButton *button = lookedButton(parent, name, caption, TSkinButtonLook::card(fontSize));
    button->setPushGroup(pushGroup);
    return button;
}

TSkinButton *linkButton(QWidget *parent, const char *name, const QString &caption)
{
    // Starts from a default look; only the caption colours and font are changed, and every other
    // field keeps its default.
    TSkinButtonLook look;
    look.caption = TSkinPalette::SoftText;
    look.pushedCaption = TSkinPalette::Blue;
    look.font = skinFont(14);
    return lookedButton(parent, name, caption, look);
}

TSkinCheckBox *optionBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new TSkinCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(skinFont(17));
    return box;
}

QTextEdit *helpText(QWidget *parent, const char *name, const QString &text)
{
    auto *help = new QTextEdit(parent);
    help->setObjectName(QLatin1String(name));
    help->setReadOnly(true);
    // With read-only text, only the keyboard moves the caret and selects; the mouse does not
    // select.
    help->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    makeTabStop(help, /*pressable=*/false);
    help->setLineWrapMode(QTextEdit::WidgetWidth);
    help->setFrameShape(QFrame::NoFrame);
    // The panel's colour shows through; a palette, not a style sheet, so the skin's scroll bar
    // keeps its look.
    QPalette clear = help->palette();
    // A transparent Base plus a viewport that does not fill itself lets the panel's colour show
    // through.
    clear.setColor(QPalette::Base, Qt::transparent);
    help->setPalette(clear);
    help->viewport()->setAutoFillBackground(false);
    help->setFont(skinFont(14));
    help->setTextColor(TSkinPalette::Blue);
    help->setPlainText(text);
    return help;
}
