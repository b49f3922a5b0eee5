// The line editor: every line the user types passes through here.
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/terminal.h"

namespace Console {

namespace {

struct Editor {
    std::string Line;           // text of the current screen row
    unsigned Pos;               // 1-based cursor position in Line
    bool InsertMode;
    unsigned HomePosition;      // prompt characters in front of Line on this row
    std::string PromptTail;     // the prompt after its last newline
    std::vector<std::string> Lines;  // rows already left behind
    unsigned ConsoleWidth;
    bool Done;
    bool rc;
};

// Screen columns a prompt takes. The catalogue's prompts are UTF-8 source
// text while typed text is one byte a character, so a well-formed UTF-8
// sequence is one column and any other byte is one column of its own.
unsigned ScreenCells(const std::string& Text) {
    const unsigned char* p = (const unsigned char*)Text.data();
    size_t size = Text.size(), i = 0;
    unsigned cells = 0;
    while (i < size) {
        size_t n = p[i] < 0x80 ? 1 : Terminal::Utf8Sequence(p + i, size - i, nullptr);
        i += n > 0 ? n : 1;
        cells++;
    }
    return cells;
}

// Everything up to the last newline of the prompt is printed once; the rest
// is drawn again in front of the text at every key.
void PrintPromptLines(const std::string& Prompt, Editor& e) {
    size_t From = 0;
    for (size_t i = 0; i < Prompt.size(); i++) {
        if (Prompt[i] == '\n') {
            Print("%s\n", Prompt.substr(From, i - From).c_str());
            From = i + 1;
        }
    }
    e.PromptTail = Prompt.substr(From);
    e.HomePosition = ScreenCells(e.PromptTail);
}

void Redraw(const Editor& e, unsigned Column) {
    GotoCol(1);
    Print("%s%s", e.HomePosition != 0 ? e.PromptTail.c_str() : "", e.Line.c_str());
    ClearEOL();
    GotoCol(Column);
}

// The editor's own action for a key the handler left alone.
void Apply(Editor& e, KeyClass kc, char k) {
    size_t length = e.Line.size();
    switch (kc) {
    case REGULAR_KEY:
        if (e.InsertMode || e.Pos > length)
            e.Line.insert(e.Pos - 1, 1, k);
        else
            e.Line[e.Pos - 1] = k;
        e.Pos++;
        break;
    case ENTER:
        e.Done = true;
        e.rc = true;
        break;
    case ESCAPE:
    case BREAK:
        e.Done = true;
        e.rc = false;
        break;
    case DELETE:
        if (e.Pos <= length)
            e.Line.erase(e.Pos - 1, 1);
        break;
    case BACKSPACE:
        if (e.Pos > 1) {
            e.Line.erase(e.Pos - 2, 1);
            e.Pos--;
        }
        break;
    case ARROW_LEFT:
        if (e.Pos > 1)
            e.Pos--;
        break;
    case ARROW_RIGHT:
        if (e.Pos < length + 1)
            e.Pos++;
        break;
    case HOME:
        e.Pos = 1;
        break;
    case END:
        e.Pos = (unsigned)length + 1;
        break;
    case INSERT:
        e.InsertMode = !e.InsertMode;
        break;
    default:  // paging, Tab and vertical arrows belong to handlers
        break;
    }
}

}  // namespace

bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler) {
    Editor e;
    PrintPromptLines(Prompt, e);
    Buffer.clear();
    e.Pos = 1;
    e.InsertMode = true;
    e.Done = false;
    e.rc = true;
    unsigned Height = 0;
    e.ConsoleWidth = 80;
    if (!GetConsoleSize(e.ConsoleWidth, Height) || e.ConsoleWidth == 0)
        e.ConsoleWidth = 80;

    while (!e.Done) {
        unsigned Column = e.Pos + e.HomePosition;
        Redraw(e, Column);
        if (Column >= e.ConsoleWidth) {
            // The row is full: freeze it and go on at the start of the next.
            e.Lines.push_back(e.Line);
            e.Pos = 1;
            GotoCol(1);
            e.Line.clear();
            e.HomePosition = 0;
            Print("\n");
        }
        char k = 0;
        KeyClass kc = GetKey(k);
        if (KeyHandler) {
            RetValues r = KeyHandler(kc, e.Line);
            if (r == Abort) {
                e.rc = false;
                e.Done = true;
            } else if (r == Success) {
                e.rc = true;
                e.Done = true;
            } else if (r == Changed) {
                e.Pos = (unsigned)e.Line.size() + 1;
                continue;
            }
        }
        if (e.Done)
            break;
        // A handler may have shortened the text without saying so.
        if (e.Pos > e.Line.size() + 1)
            e.Pos = (unsigned)e.Line.size() + 1;
        Apply(e, kc, k);
    }

    for (const std::string& row : e.Lines)
        Buffer += row;
    Buffer += e.Line;
    Print("\n");
    return e.rc;
}

}  // namespace Console
