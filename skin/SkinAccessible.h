#pragma once
// What a screen reader hears from the kit's own controls. Qt already names buttons, check boxes
// and sliders after their captions; this adds the controls the kit draws itself:
//  - a panel: its accessible name, else its caption; a button when it takes taps;
//  - a picture: its accessible name, else the name of the picture it shows (TSkinImage); a
//    button when it takes taps;
//  - the page control's tab bar: one page tab per tab, named after its caption.
// "Press" from the screen reader taps the control the way a finger does.
// The controls install it themselves; calling it again does nothing.
void installSkinAccessibility();
