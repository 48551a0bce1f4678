#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>

/// What one button of a table does.
struct TableButton {
    template <std::invocable F>
    TableButton(F function) : action(std::move(function)) {}  // NOLINT(google-explicit-constructor): rows read as pairs

    std::function<void()> action;
    /// The button asks the server something. A press that has sent the question takes the button away, unless the
    /// action took it away itself, so that a second press cannot ask again before the answer. The table shows it again
    /// when the question may be asked anew.
    bool asks = false;
};

/// A button that asks the server something.
template <std::invocable F>
TableButton asking(F action) {
    TableButton button(std::move(action));
    button.asks = true;
    return button;
}

/// What a table's buttons do, by the callback names that its layout gives them.
using TableButtons = std::map<std::string, TableButton>;
