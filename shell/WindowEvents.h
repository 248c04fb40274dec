#pragma once
// Whether an event on its way through the application's event filters goes to a widget of
// `window`: the window's parts watch only their own window, as tests run several at once.

#include <QObject>
#include <QWidget>

inline bool goesToWindow(const QObject *receiver, const QWidget *window)
{
    return receiver->isWidgetType() && static_cast<const QWidget *>(receiver)->window() == window;
}
