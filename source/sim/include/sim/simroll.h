// The simulated printer's paper: a structured record of every document it
// printed, and the roll drawn from those records. The roll is never kept as
// text of its own, so what a test reads in the record and what a person
// reads on the roll cannot disagree.
#pragma once
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace korvasim {

enum DocState { DOC_OPEN, DOC_CLOSED, DOC_CANCELLED };

// Names of the states for the record's readers ("abierto", "cerrado",
// "anulado").
const char* DocStateName(DocState S);

// One line of a document, in the order the printer printed it. Texts are
// UTF-8 (the printer's CP850 converted).
struct DocLine {
    enum Kind { TEXT, ITEM, ADJUSTMENT, PERCEPTION, NONREG_TAX, PAYMENT };
    Kind What = TEXT;
    std::string Text;     // the printed text, or the description
    double Quantity = 0;  // ITEM
    double Price = 0;     // ITEM: unit price as sent
    double Rate = 0;      // VAT rate (ITEM, ADJUSTMENT) or perception rate
    double Amount = 0;    // what the line adds to the total, signed
};

// Names of the line kinds for the record's readers ("texto", "item"...).
const char* DocLineKindName(DocLine::Kind K);

// One amount per VAT rate of a document.
struct DocVat {
    double Rate = 0;
    double Net = 0;
    double Vat = 0;
};

struct DocRecord {
    long Id = 0;        // place on the roll: 1 for the first document printed
    std::string Type;   // kind of document: "tique", "factura", "nota-credito",
                        // "nota-debito", "recibo", "no-fiscal", "remito",
                        // "presupuesto", "resumen-cuenta", "x", "z", "auditoria"...
    std::string Letter; // "A", "B", "C" or "" when the document has none
    std::string Title;  // the heading as printed ("TIQUE", "FACTURA A"...)
    long Number = 0;    // the printer's number for it, 0 when it has none
    std::string Date, Time;  // AAMMDD and HHMMSS of the printer clock at opening
    bool Fiscal = false;     // carries the fiscal footer
    // What the printer took from its memory when it started the document.
    std::vector<std::string> Header;   // fantasy name, owner, tax number, header lines
    std::vector<std::string> Trailer;  // trailer lines
    std::vector<std::string> Customer; // customer data, when given
    std::string Serial;                // registration number, for the fiscal footer
    std::vector<DocLine> Lines;
    std::vector<DocVat> Vat;           // closed documents: per rate
    double Total = 0, VatTotal = 0, Paid = 0, Change = 0;
    // Closings and reports: their name/value rows, in print order.
    std::vector<std::pair<std::string, std::string>> Figures;
    DocState State = DOC_OPEN;
};

// A text the host sent, as the printer prints it: CP850 converted to UTF-8,
// the leading print-attribute byte (0xF2...0xFE) taken off, control bytes
// left out; a line marked deleted (0x7F first) prints nothing.
std::string PrintedText(const std::string& Cp850);

// Lays a document out as the printer prints it, Width columns a line, each
// line ended by '\n'. UTF-8 in, UTF-8 out; Width counts characters.
std::string DrawDocument(const DocRecord& R, int Width);

// The documents of one printer, oldest first. Only the newest Keep stay in
// memory, so that a printer serving for days keeps a bounded footprint; the
// paper file, when given, receives every one.
class Roll {
public:
    enum { DEFAULT_KEEP = 1000 };
    explicit Roll(size_t Keep = DEFAULT_KEEP) : KeepMax(Keep ? Keep : 1) {}

    void SetWidth(int Columns) { Columns_ = Columns; }
    int Width() const { return Columns_; }
    void SetKeep(size_t Max);

    // Appends every document to Path as it ends (plain text, flushed per
    // document). Empty Path stops. False when the file cannot be opened.
    bool SetPaperFile(const std::string& Path);

    // Starts a new document (the one still open, if any, is ended cancelled).
    DocRecord& Start(DocRecord R);
    // The document being printed, or nullptr.
    DocRecord* Current();
    // Ends the document being printed; nothing when none is.
    void Finish(DocState S);

    long Printed() const { return LastId; }  // Id of the newest document, 0 none
    long Oldest() const;                     // Id of the oldest kept, 0 none
    // Copies of the kept documents whose Id is above After.
    std::vector<DocRecord> Since(long After) const;
    // The kept document Id, or nullptr.
    const DocRecord* Find(long Id) const;
    size_t Kept() const { return Docs.size(); }
    // The kept document at Index, 0 the oldest, or nullptr.
    const DocRecord* At(size_t Index) const { return Index < Docs.size() ? &Docs[Index] : nullptr; }
    // The roll as text: the kept documents above After, each drawn.
    std::string Text(long After = 0) const;

    // A new printer's roll: no documents; Ids go on from where they were so
    // a reader that follows "since" never takes a new document for one it
    // has seen.
    void Clear();

private:
    struct FileCloser {
        void operator()(std::FILE* F) const {
            if (F) std::fclose(F);
        }
    };
    size_t KeepMax;
    int Columns_ = 40;
    long LastId = 0;
    bool Printing = false;  // the newest document is still being printed
    std::deque<DocRecord> Docs;
    std::unique_ptr<std::FILE, FileCloser> Paper;

    void Trim();
};

}  // namespace korvasim
