#pragma once
// The guard where Qt's event loop enters our code. Qt Widgets is built without exception
// support and unwinding through its frames is undefined, so an exception must never leave an
// entry: it is caught there and handed to the error sink the program installs (the shell words it
// for the error box), and the event loop goes on with the next event.
//
// An entry is a slot called by a signal (connect), a timer's tick (TSkinTimer guards its own),
// a single shot or queued call, an event handler (an *Event override) or an event filter.
// It is guarded when it can run game, store or screen-building code: a model's rules, a read
// or write of the store, a screen made, loaded, shown or hidden. Entries that only lay out,
// draw or restyle controls are not guarded. The application object's notify still catches as
// the last resort; with every such entry guarded it never has to.
//
//   connect(btnPlay, &TSkinButton::clicked, this, guarded(this, &TScreen::btnPlayClick));
//   connect(card, &TSkinButton::clicked, this, guarded([this, card] { cardClick(card); }));
//   void TScreen::showEvent(QShowEvent *event) { guardEntry([&] { ... }); }
//
// A slot may take fewer arguments than its signal sends: the adapter takes the slot's own
// arguments, and Qt drops the ones it does not take. The receiver is the connection's context
// too, so the connection ends with it.

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

using TEntryErrorHandler = std::function<void(std::exception_ptr error)>;

// Where the guard reports what it caught; without a handler its text goes to the log.
void setEntryErrorHandler(TEntryErrorHandler handler);
// Hands `error` to that handler.
void reportEntryError(std::exception_ptr error);
// The exception's own text, for the log: what() of a std::exception, else "Unknown error".
QString exceptionText(std::exception_ptr error);

// Runs `body`; what it throws is reported instead of leaving the entry.
template <class TBody>
void guardEntry(TBody &&body)
{
    try {
        std::forward<TBody>(body)();
    } catch (...) {
        reportEntryError(std::current_exception());
    }
}

// The member function `slot` of `receiver`, run under the guard.
template <class TReceiver, class TClass, class TResult, class... TArgs>
auto guarded(TReceiver *receiver, TResult (TClass::*slot)(TArgs...))
{
    static_assert(std::is_base_of_v<TClass, TReceiver>, "the slot must be the receiver's");
    return [receiver, slot](TArgs... args) {
        guardEntry([&] { (receiver->*slot)(std::forward<TArgs>(args)...); });
    };
}

namespace entry_guard_detail {
template <class TCall, class TClass, class TResult, class... TArgs>
auto guardedCall(TCall call, TResult (TClass::*)(TArgs...) const)
{
    return [call = std::move(call)](TArgs... args) {
        guardEntry([&] { call(std::forward<TArgs>(args)...); });
    };
}
} // namespace entry_guard_detail

// A lambda (or std::function), with the arguments it takes, run under the guard.
template <class TCall>
auto guarded(TCall call)
{
    return entry_guard_detail::guardedCall(std::move(call), &TCall::operator());
}
