// The Windows console under the bench. Key events are turned into the bytes
// a terminal would send for them (special keys as their ANSI sequences,
// characters as UTF-8), so that one decoder classifies keys on every
// platform; wine's console, which hands Home and End over as "\e[H" and
// "\e[F" characters, then needs no case of its own. Output goes through the
// console's wide-character calls, so the bench's CP850 text shows whatever
// code page the console was left in.
#include <windows.h>
#undef DELETE  // winnt.h's access right; the console has a key of that name

#include "platform/terminal.h"

#include "platform/cp850.h"
#include "platform/keydecode.h"
#include "platform/signals.h"
#include "keyqueue.h"
#include "signalwake.h"
#include "wide.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace platform {

static HANDLE InputHandle = INVALID_HANDLE_VALUE;
static DWORD SavedMode = 0;
static volatile LONG Prepared = 0;


void TerminalRestore() {
    if (!Prepared)
        return;
    SetConsoleMode(InputHandle, SavedMode);
}

static void RestoreAtExit() {
    TerminalRestore();
    Prepared = 0;
}

bool TerminalOpen() {
    if (Prepared)
        return true;
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // Not a console (redirected from a file or a pipe): no keys, ever.
    if (in == INVALID_HANDLE_VALUE || in == nullptr || !GetConsoleMode(in, &mode))
        return false;
    // Keys one at a time, unechoed, no mouse or window events; processed
    // input stays on, so Ctrl+C reaches the control handler and ends the
    // program through its exit path.
    DWORD raw = mode & ~(DWORD)(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_WINDOW_INPUT |
                                ENABLE_MOUSE_INPUT);
    if (!SetConsoleMode(in, raw))
        return false;
    InputHandle = in;
    SavedMode = mode;
    atexit(RestoreAtExit);
    Prepared = 1;
    return true;
}

// The sequence a terminal sends for a special key, by virtual-key code.
struct SpecialKey {
    WORD Code;
    const char* Bytes;
};
static const SpecialKey SpecialKeys[] = {
    {VK_UP, "\x1b[A"},     {VK_DOWN, "\x1b[B"},   {VK_RIGHT, "\x1b[C"},  {VK_LEFT, "\x1b[D"},
    {VK_HOME, "\x1b[H"},   {VK_END, "\x1b[F"},    {VK_INSERT, "\x1b[2~"}, {VK_DELETE, "\x1b[3~"},
    {VK_PRIOR, "\x1b[5~"}, {VK_NEXT, "\x1b[6~"},  {VK_CANCEL, "\x03"},   {VK_BACK, "\x08"},
    {VK_TAB, "\t"},        {VK_RETURN, "\r"},     {VK_ESCAPE, "\x1b"},   {0, nullptr}};

static void Append(KeyQueue& Q, const char* bytes, size_t n) { QueueAppend(Q, bytes, n); }

// UTF-16 of a key event to UTF-8; a high surrogate waits for its partner.
static void AppendCharacter(KeyQueue& Q, WCHAR c) {
    static WCHAR High = 0;
    WCHAR units[2];
    int count = 0;
    if (c >= 0xD800 && c <= 0xDBFF) {
        High = c;
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (!High)
            return;
        units[count++] = High;
    }
    High = 0;
    units[count++] = c;
    char utf8[8];
    int n = WideCharToMultiByte(CP_UTF8, 0, units, count, utf8, sizeof utf8, nullptr, nullptr);
    if (n > 0)
        Append(Q, utf8, (size_t)n);
}

static void AppendKeyEvent(KeyQueue& Q, const KEY_EVENT_RECORD& k) {
    if (!k.bKeyDown)
        return;
    WCHAR c = k.uChar.UnicodeChar;
    for (const SpecialKey* s = SpecialKeys; s->Bytes; s++)
        if (s->Code == k.wVirtualKeyCode) {
            // A character other than the key's own (wine's "\e[H" for Home
            // comes as characters) is taken as it is.
            if (c == 0 || c == (WCHAR)(unsigned char)s->Bytes[0] || c == 0x7F)
                Append(Q, s->Bytes, strlen(s->Bytes));
            else
                AppendCharacter(Q, c);
            return;
        }
    if (c == 0)
        return;  // a modifier or function key alone: nothing typed
    // Alt+key: what a terminal sends, ESC first; the decoder swallows it.
    if ((k.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) &&
        !(k.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)))
        Append(Q, "\x1b", 1);
    AppendCharacter(Q, c);
}

// Waits up to timeoutMs (-1: for ever) for input events and turns what came
// into bytes. False when the console is gone.
bool TerminalReadKeys(KeyQueue& Q, int timeoutMs) {
    // Ctrl+C comes on another thread: its event wakes this wait, and the
    // process leaves from here.
    LeaveIfSignalled();
    HANDLE waits[2] = {InputHandle, win32::SignalWakeEvent()};
    DWORD waited = WaitForMultipleObjects(waits[1] ? 2 : 1, waits, FALSE,
                                          timeoutMs < 0 ? INFINITE : (DWORD)timeoutMs);
    if (waited == WAIT_OBJECT_0 + 1) {
        LeaveIfSignalled();
        return true;
    }
    if (waited == WAIT_TIMEOUT)
        return true;
    if (waited != WAIT_OBJECT_0)
        return false;
    INPUT_RECORD events[32];
    DWORD count = 0;
    DWORD available = 0;
    if (!GetNumberOfConsoleInputEvents(InputHandle, &available))
        return false;
    if (available == 0)
        return true;
    if (!ReadConsoleInputW(InputHandle, events, available < 32 ? available : 32, &count))
        return false;
    for (DWORD i = 0; i < count; i++)
        if (events[i].EventType == KEY_EVENT) {
            WORD repeat = events[i].Event.KeyEvent.wRepeatCount;
            for (WORD r = 0; r < (repeat ? repeat : 1); r++)
                AppendKeyEvent(Q, events[i].Event.KeyEvent);
        }
    return true;
}

static HANDLE Output(bool toError) {
    return GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

// The code page a pipe or file gets: the console's own, as it shows text
// (`korva -u | more` then reads right), or without a console the OEM page
// of the system's language, the one a console starts with. (GetOEMCP would
// answer UTF-8: the programs' manifest makes it so for the process.)
static UINT RedirectedCodePage() {
    UINT page = GetConsoleOutputCP();
    if (page != 0) return page;
    DWORD oem = 0;
    if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTCODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&oem), sizeof oem / sizeof(wchar_t)) > 0 &&
        oem != 0)
        return oem;
    return GetOEMCP();
}

// UTF-8 text in another code page; unchanged when the page is UTF-8 or the
// text cannot be converted.
static std::string InCodePage(const std::string& text, UINT page) {
    if (page == CP_UTF8) return text;
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0);
    if (n <= 0) return text;
    std::wstring wide((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &wide[0], n);
    int m = WideCharToMultiByte(page, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
    if (m <= 0) return text;
    std::string out((size_t)m, '\0');
    WideCharToMultiByte(page, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
    return out;
}

// UTF-8 to the console as wide characters; to a file or pipe in the
// console's code page.
static void WriteUtf8(HANDLE h, const std::string& utf8) {
    if (h == INVALID_HANDLE_VALUE || h == nullptr || utf8.empty())
        return;
    DWORD mode;
    if (GetConsoleMode(h, &mode)) {
        const std::string& text = utf8;
        int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0);
        if (n <= 0)
            return;
        std::wstring wide((size_t)n, L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &wide[0], n);
        const WCHAR* p = wide.data();
        DWORD left = (DWORD)wide.size(), done = 0;
        while (left > 0 && WriteConsoleW(h, p, left, &done, nullptr) && done > 0) {
            p += done;
            left -= done;
        }
        return;
    }
    // A file or a pipe gets Windows' line end, CR LF, as every text the
    // programs write there (a CR LF already there stays as it is).
    std::string text;
    std::string paged = InCodePage(utf8, RedirectedCodePage());
    text.reserve(paged.size() + paged.size() / 16);
    for (size_t i = 0; i < paged.size(); i++) {
        if (paged[i] == '\n' && (i == 0 || paged[i - 1] != '\r')) text += '\r';
        text += paged[i];
    }
    const char* p = text.data();
    DWORD left = (DWORD)text.size(), done = 0;
    while (left > 0 && WriteFile(h, p, left, &done, nullptr) && done > 0) {
        p += done;
        left -= done;
    }
}

void TerminalWrite(const char* data, size_t size, bool toError) {
    // Whatever went through the C streams goes first, to keep the order.
    fflush(stdout);
    fflush(stderr);
    WriteUtf8(Output(toError), ToUtf8(std::string(data, size)));
}

void TerminalFlush() {
    fflush(stdout);
    fflush(stderr);
}

static bool ScreenInfo(HANDLE h, CONSOLE_SCREEN_BUFFER_INFO& info) {
    return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleScreenBufferInfo(h, &info);
}

// Blanks the whole buffer, not only the window, with the current colours.
void TerminalClearScreen() {
    fflush(stdout);
    HANDLE h = Output(false);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ScreenInfo(h, info))
        return;
    DWORD cells = (DWORD)info.dwSize.X * (DWORD)info.dwSize.Y, done;
    COORD origin = {0, 0};
    FillConsoleOutputCharacterW(h, L' ', cells, origin, &done);
    FillConsoleOutputAttribute(h, info.wAttributes, cells, origin, &done);
    SetConsoleCursorPosition(h, origin);
}

// Spaces to the end of the row, sparing the last column so that the
// console does not wrap; the cursor goes back where it was.
void TerminalClearEOL() {
    fflush(stdout);
    HANDLE h = Output(false);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ScreenInfo(h, info))
        return;
    SHORT last = (SHORT)(info.dwSize.X - 1);
    if (info.dwCursorPosition.X >= last)
        return;
    DWORD cells = (DWORD)(last - info.dwCursorPosition.X), done;
    FillConsoleOutputCharacterW(h, L' ', cells, info.dwCursorPosition, &done);
    FillConsoleOutputAttribute(h, info.wAttributes, cells, info.dwCursorPosition, &done);
}

void TerminalGotoCol(unsigned Col) {
    fflush(stdout);
    HANDLE h = Output(false);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ScreenInfo(h, info) || Col == 0)
        return;
    COORD at = {(SHORT)(Col - 1), info.dwCursorPosition.Y};
    SetConsoleCursorPosition(h, at);
}

// Rows count from the top of the visible window, as on a terminal.
void TerminalGotoXY(unsigned X, unsigned Y) {
    fflush(stdout);
    HANDLE h = Output(false);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ScreenInfo(h, info) || X == 0 || Y == 0)
        return;
    COORD at = {(SHORT)(X - 1), (SHORT)(info.srWindow.Top + (SHORT)(Y - 1))};
    SetConsoleCursorPosition(h, at);
}

bool TerminalSize(unsigned& Width, unsigned& Height) {
    static const DWORD Handles[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE, 0};
    for (const DWORD* which = Handles; *which; which++) {
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (ScreenInfo(GetStdHandle(*which), info)) {
            Width = (unsigned)(info.srWindow.Right - info.srWindow.Left + 1);
            Height = (unsigned)(info.srWindow.Bottom - info.srWindow.Top + 1);
            return true;
        }
    }
    return false;
}

static std::wstring SavedTitle;
static bool TitleSaved = false;

static void RestoreTitleAtExit() { TerminalRestoreTitle(); }

void TerminalSetTitle(const std::string& Utf8) {
    if (!TitleSaved) {
        wchar_t Old[1024];
        SetLastError(ERROR_SUCCESS);
        DWORD n = GetConsoleTitleW(Old, sizeof Old / sizeof Old[0]);
        if (n == 0 && GetLastError() != ERROR_SUCCESS) return;  // no console
        SavedTitle.assign(Old, n);
        TitleSaved = true;
        static bool HookSet = false;
        if (!HookSet) HookSet = atexit(RestoreTitleAtExit) == 0;
    }
    SetConsoleTitleW(win32::Wide(Utf8).c_str());
}

void TerminalRestoreTitle() {
    if (!TitleSaved) return;
    TitleSaved = false;
    SetConsoleTitleW(SavedTitle.c_str());
}

// The console's list holds this process alone when the console was made for
// it (a start from the Explorer or a shortcut); a command prompt is on it too.
bool TerminalOwnedAlone() {
    DWORD List[2];
    return GetConsoleProcessList(List, 2) == 1;
}

}  // namespace platform
