// The line editor: every line the user types passes through here.
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/cp850.h"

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
        size_t n = p[i] < 0x80 ? 1 : platform::Utf8Sequence(p + i, size - i, nullptr);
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

void Redraw(const Editor& e, const std::string& Text, unsigned Column) {
    GotoCol(1);
    Print("%s%s", e.HomePosition != 0 ? e.PromptTail.c_str() : "", Text.c_str());
    ClearEOL();
    GotoCol(Column);
}

// Leaves rows behind while the cursor would reach the last column: each
// keeps what fits, drawn for good, and input goes on at the start of the
// next row without prompt. Column ConsoleWidth is never written.
void BreakRows(Editor& e) {
    while (e.Pos + e.HomePosition >= e.ConsoleWidth && (e.HomePosition > 0 || e.Pos > 1)) {
        size_t Fit = e.ConsoleWidth > e.HomePosition + 1 ? e.ConsoleWidth - 1 - e.HomePosition : 0;
        if (Fit == 0 && e.HomePosition == 0) Fit = 1;
        if (Fit > e.Line.size()) Fit = e.Line.size();
        std::string Row = e.Line.substr(0, Fit);
        Redraw(e, Row, (unsigned)Fit + e.HomePosition + 1);
        GotoCol(1);
        Print("\n");
        e.Lines.push_back(Row);
        e.Line.erase(0, Fit);
        e.Pos -= (unsigned)Fit;
        e.HomePosition = 0;
    }
}

std::string WholeText(const Editor& e) {
    std::string Whole;
    for (const std::string& Row : e.Lines) Whole += Row;
    return Whole + e.Line;
}

// A handler works on the whole input, however many rows it spans (a path
// completed at the playback prompt easily passes the first row). When it
// touched only the current row, that row takes the new text; when it
// changed rows already left behind, the input is drawn again from a fresh
// row, prompt included.
void TakeHandlerText(Editor& e, const std::string& Whole, const std::string& PromptTail) {
    std::string Left = WholeText(e);
    Left.resize(Left.size() - e.Line.size());
    if (Whole.compare(0, Left.size(), Left) == 0) {
        e.Line = Whole.substr(Left.size());
        return;
    }
    Print("\n");
    e.Lines.clear();
    e.HomePosition = ScreenCells(PromptTail);
    e.Line = Whole;
}

// A character the printer's code page lacks is refused where it is typed,
// with the reason, rather than dropped or changed without a word.
void SayRefused(const std::string& Utf8) {
    Print("\nEl carácter %s no existe en la página de códigos 850 del impresor y no se ingresa.\n",
          Utf8.c_str());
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
        BreakRows(e);
        unsigned Column = e.Pos + e.HomePosition;
        Redraw(e, e.Line, Column);
        char k = 0;
        KeyClass kc = GetKey(k);
        std::string Refused;
        if (kc == REGULAR_KEY && TakeRefusedCharacter(Refused)) {
            SayRefused(Refused);
            continue;
        }
        if (KeyHandler) {
            std::string Whole = WholeText(e);
            const std::string Before = Whole;
            RetValues r = KeyHandler(kc, Whole);
            if (Whole != Before) TakeHandlerText(e, Whole, e.PromptTail);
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
