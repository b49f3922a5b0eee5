// The command builder: opcode, the form's fields separated by FS, the fixed
// tail; the finished frame is remembered for "$" and handed to sending.
#include <cstdio>
#include <cstring>

#include "actions/actions.h"
#include "catalogue/modelos.h"
#include "bench/state.h"
#include "bench/builder.h"
#include "bench/sending.h"
#include "console/console.h"
#include "console/utils.h"

char CommandBuff[1024];
const char* UltimoComando = nullptr;
const char* const* UltimoFormatoRespuestas = nullptr;

namespace {

const char FS = 0x1C;

// Field actions write without knowing the room left, so every build happens
// in a scratch buffer far larger than any frame. Only a frame that fits the
// command buffer is copied there; a longer one is refused.
const int ScratchSize = 8192;
char Scratch[ScratchSize];

// Room an action is given at the least; no action writes anywhere near it.
const int ActionRoom = 4096;

// Appends Text formatted with Format at Pos; -1 when it does not fit.
int AppendFormatted(char* Buffer, int Size, int Pos, const char* Format, const char* Text) {
    int Room = Size - Pos;
    if (Room <= 1) return -1;
    int Written = std::snprintf(Buffer + Pos, static_cast<size_t>(Room), Format, Text);
    if (Written < 0 || Written >= Room) return -1;
    return Pos + Written;
}

int AppendByte(char* Buffer, int Size, int Pos, char c) {
    if (Pos + 1 >= Size) return -1;
    Buffer[Pos] = c;
    return Pos + 1;
}

int AppendTail(char* Buffer, int Size, int Pos, const char* ExtraInfo) {
    if (!ExtraInfo) return Pos;
    return AppendFormatted(Buffer, Size, Pos, "%s", ExtraInfo);
}

// One row of the form: the action's bytes, then the formatted answer.
int BuildField(unsigned char Oper, const Formatos& Row, char* Buffer, int Size, int Pos) {
    FieldAction Action = FieldActionOf(Row.Action);
    if (Action) {
        if (Size - Pos < ActionRoom) return -1;
        int Written = Action(Oper, Buffer + Pos);
        if (Written < 0 || Written >= Size - Pos) return -1;
        Pos += Written;
    }
    if (Row.Msg[0] != '\0') {
        int Len = 0;
        const char* Answer = Ask(Row.Msg, &Len, 1);
        Pos = AppendFormatted(Buffer, Size, Pos, Row.Format ? Row.Format : "%s", Answer);
    }
    return Pos;
}

// The repeat command's own copy of the last complete frame, with the names
// it was built under: the command buffer is rebuilt by the next command, and
// a command abandoned half-way must not change what "$" shows and sends.
char LastFrame[1024];

}  // namespace

unsigned char RepeatCodOper = 0;
std::string RepeatDescripcion;

int BuildFrame(unsigned char Oper, const Formatos* Form, const char* ExtraInfo, char* Buffer,
               int Size) {
    if (Size < 2 || Size > ScratchSize - ActionRoom) return -1;
    // Fields are written into the scratch buffer; the frame is refused as
    // soon as it has outgrown the caller's buffer, before further prompts.
    std::memset(Scratch, 0, sizeof Scratch);
    Scratch[0] = static_cast<char>(Oper);
    int Pos = 1;
    if (Form) {
        Pos = AppendByte(Scratch, Size, Pos, FS);
        for (const Formatos* Row = Form; Pos >= 0 && Row->Msg; Row++) {
            Pos = BuildField(Oper, *Row, Scratch, ScratchSize, Pos);
            if (Pos >= Size) Pos = -1;
            if (Pos >= 0 && (Row + 1)->Msg) Pos = AppendByte(Scratch, Size, Pos, FS);
        }
        if (Pos < 0) return -1;
        Scratch[Pos] = '\0';
    }
    Pos = AppendTail(Scratch, Size, Pos, ExtraInfo);
    if (Pos < 0) return -1;
    std::memcpy(Buffer, Scratch, static_cast<size_t>(Size));
    Buffer[Size - 1] = '\0';
    return Pos;
}

void MakeCommand(unsigned char Oper, const Formatos* Form, const char* ExtraInfo,
                 const char* const* Respuestas) {
    if (BuildFrame(Oper, Form, ExtraInfo, CommandBuff, sizeof CommandBuff) < 0) {
        ShowLine("\nEl comando no entra en %d bytes: no se envía.\n",
                 static_cast<int>(sizeof CommandBuff) - 1);
        WaitKey("\nPresione una tecla para continuar...");
        return;
    }
    std::memcpy(LastFrame, CommandBuff, sizeof LastFrame);
    RepeatCodOper = Oper;
    RepeatDescripcion = UltimaDescripcion;
    UltimoComando = LastFrame;
    UltimoFormatoRespuestas = Respuestas;
    SendFiscalCommand(CommandBuff, Respuestas);
}
