// The keys the terminal decodes, as the console hands them to its callers:
// the terminal below the console names them, so they live at the bottom.
#pragma once

namespace Console {

// The numbers are part of the contract: key handlers switch on them.
enum KeyClass {
    REGULAR_KEY = 0,
    ENTER = 1,
    PAGE_UP = 2,
    PAGE_DOWN = 3,
    ESCAPE = 4,
    DELETE = 5,
    BACKSPACE = 6,
    TAB = 7,
    ARROW_UP = 8,
    ARROW_DOWN = 9,
    ARROW_LEFT = 10,
    ARROW_RIGHT = 11,
    HOME = 12,
    END = 13,
    INSERT = 14,
    BREAK = 15
};

// A character typed that code page 850 lacks (the euro sign, CJK, emoji)
// arrives as REGULAR_KEY with RefusedKey in `key`; TakeRefusedCharacter then
// gives that character as UTF-8, once, so that a prompt can refuse it and say
// why instead of letting a changed text reach the printer.
const char RefusedKey = '?';

}  // namespace Console
