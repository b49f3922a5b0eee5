// The VAT detail of the last document: the printer hands it out one packet
// per request; we show every packet and check the printer's totals against
// the sum of its own amounts, since a difference is the rounding adjustment
// the technician is usually hunting for.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/decimal.h"
#include "bench/state.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "bench/ivas.h"
#include "bench/ipclient.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"
#include "korvalink.h"

namespace {

struct MSG {
    int Code;
    const char* Title;
};

const MSG Msg[] = {
    {'1', "Ivas de Documentos Fiscales"},
    {'2', "Percepciones de Documentos Fiscales"},
    {'3', "Ivas de de Notas de Credito"},
    {'4', "Percepciones de Notas de Credito"},
    {'5', "Totales de Factura"},
    {'6', "Totales de Notas de Credito"},
    {'7', "Percepciones por descripción de documentos fiscales"},
    {'8', "Percepciones por descripción de notas de crédito"},
    {0, nullptr},
};

const char FirstPacket[] = {0x70, 0};  // 'p'
const char NextPacket[] = {0x71, 0};   // 'q'
const char FieldSeparator[] = {0x1C, 0};
const int MaxFields = 40;

char Answer[1024];
char* Fields[MaxFields];

struct Totals {
    double DF = 0;
    double NC = 0;
    double DF_Printer = 0;
    double NC_Printer = 0;
    bool DF_PrinterReceived = false;  // the packet '5' arrived
};

const char* Title(int Code) {
    for (const MSG* m = Msg; m->Title; m++)
        if (m->Code == Code) return m->Title;
    return "";
}

// Fields beyond the count point at an empty text, which reads as 0.
double Amount(int i) { return std::strtod(Fields[i], nullptr); }

int SplitAnswer() {
    const char* Previous = setfs(FieldSeparator);
    int Count = split(Answer, Fields, MaxFields);
    setfs(Previous);
    return Count;
}

void Accumulate(int Code, Totals& t) {
    switch (Code) {
        case '1': t.DF += Amount(4) + Amount(5) + Amount(6) + Amount(7); break;
        case '2': t.DF += Amount(4); break;
        case '3': t.NC += Amount(4) + Amount(5) + Amount(6) + Amount(7); break;
        case '4': t.NC += Amount(4); break;
        case '5':
            t.DF_Printer = Amount(3);
            t.DF_PrinterReceived = true;
            break;
        case '6': t.NC_Printer = Amount(3); break;
        default: break;  // descriptions of perceptions: shown, not added
    }
}

// A field of the answer in a column of Width bytes, then as the screen
// shows the printer's CP850.
std::string Column(const char* Format, const char* Field) {
    char Cut[64];
    std::snprintf(Cut, sizeof Cut, Format, Field);
    return AnswerText(Cut);
}

void ShowPacket(int Code, int Count) {
    ShowLine("%s ", AnswerText(Fields[0]).c_str());
    ShowLine("%s ", AnswerText(Fields[1]).c_str());
    ShowLine(" %s  ", AnswerText(Fields[2]).c_str());
    if (Code == '7' || Code == '8') {
        ShowLine("%s %12.2f", Column("%-28.28s", Fields[3]).c_str(), Amount(4));
    } else {
        for (int i = 3; i < Count; i++) {
            if (Fields[i][0] == '*')
                ShowLine("%s ", Column("%12.12s", Fields[i]).c_str());
            else
                ShowLine("%12.2f ", Amount(i));
        }
    }
    ShowLine("\n");
}

void ShowAdjustment(double Adjustment) {
    ShowLine("Ajuste por redondeo : %12.2f\n", Adjustment);
    ShowLine("\n(tener en cuenta que en documentos C el ajuste por redondeo\n"
             "puede ser el IVA vendido)\n");
}

void ShowTotals(const Totals& t) {
    // An adjustment means something only against a total the printer
    // actually reported: a report cut short has none to compare with.
    if (dneq(t.DF, 0)) {
        ShowLine("\nTotal DF Calculado  : %12.2f\n", t.DF);
        if (t.DF_PrinterReceived && dneq(t.DF - t.DF_Printer, 0))
            ShowAdjustment(t.DF_Printer - t.DF);
    }
    if (dneq(t.NC, 0)) {
        ShowLine("\nTotal NC Calculado  : %12.2f\n", t.NC);
        if (dneq(t.NC_Printer, 0) && dneq(t.NC - t.NC_Printer, 0))
            ShowAdjustment(t.NC_Printer - t.NC);
    }
}

// One packet request over the link in use: through the print server, or
// through the link library (a converter link closed by an earlier failure is
// opened again first, as for any command). A link that failed is closed, so
// that the next command opens it again.
int RequestPacket(const char* Command) {
    Answer[0] = 0;
    if (!LinkReady()) return -1;
    if (NetClientMode) {
        int Rc = SendPrinterCommand(Command, Answer, sizeof Answer);
        if (Rc < 0) DropLink();
        return Rc;
    }
    unsigned short Fiscal = 0, Printer = 0;
    int Rc = EnviarComando(CommHandler, Command, &Fiscal, &Printer, Answer);
    if (Rc < 0 && Rc != KL_STATPRN && Rc != KL_ABANDONED) DropLink();
    return Rc;
}

}  // namespace

void PedirIvas() {
    if (RequestPacket(FirstPacket) < 0) {
        ShowLine("Error pidiendo ivas al controlador\n");
        // The menu is drawn right after: the message must wait for a key.
        WaitKey("\nPresione una tecla para continuar...\n");
        return;
    }

    Totals t;
    int OldCode = 0;
    for (;;) {
        int Count = SplitAnswer();
        int c = static_cast<unsigned char>(Fields[2][0]);
        if (c == '0' || Count < 4) break;
        if (c < '1' || c > '8') {
            ShowLine("Código de paquete (%d) no reconocido!\n", c);
            break;
        }
        if (c != OldCode) ShowLine("\n%s\n", Title(c));
        Accumulate(c, t);
        OldCode = c;
        ShowPacket(c, Count);

        // A printer that never sends the end packet would keep us here for
        // good: ESC leaves with the totals gathered so far.
        if (ESCPressed()) break;
        if (RequestPacket(NextPacket) < 0) {
            ShowLine("Error enviando el comando\n");
            break;
        }
    }

    ShowTotals(t);
    WaitKey("\nPresione una tecla para continuar...\n");
}
