#pragma once
// What assistive technology meets in the kit's controls, and what it can do with them.
//  - Roles say what a control is: a push button (TSkinButton; with its pushed state when it
//    keeps one), a check box (TSkinCheckBox), a slider (TSkinTrackBar), a page tab, a label
//    (TMultiColorLabel, a panel showing a caption), a picture, a button (a panel or a picture
//    a handler listens to), a named pane (a screen), a dialog (the message box).
//  - Names are what a sighted player reads: captions, the whole text of a multi-colour label,
//    the name of the picture on show (TSkinImageList::setPictureName), unless the screen gives
//    an accessible name of its own.
//  - The default action (Press, Toggle for a check box; Increase and Decrease, and setting the
//    value, for a slider) taps the control as a finger does, through TKeyTaps: a hidden,
//    disabled or covered control does nothing. A covered control is reported off screen.
//  - Children with nothing to read or tap (unnamed pictures, empty panels, those marked
//    decorative) are left out of the tree.
// The controls install it themselves; calling it again does nothing.

class QWidget;

void installSkinAccessibility();

// Leaves `widget` out of the accessibility tree: it only decorates what its neighbours say.
void setAccessibleDecorative(QWidget *widget);
