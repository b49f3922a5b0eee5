// Answers as a printer or a print server may send them, through the detail
// view, the status explanations and the splitters they are cut with.
//
// What must hold:
//   - the view never changes the frame that was sent ("$" repeats it);
//   - split cuts like ssplit, and split2 like csplit of the trimmed text,
//     for any separator set, and both leave every slot filled;
//   - nothing reads past a field or a table (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/status.h"
#include "catalogue/modelos.h"
#include "catalogue/zenta.h"
#include "console/scripted.h"
#include "base/ssplit.h"
#include "bench/state.h"
#include "bench/viewer.h"
#include "console/console.h"
#include "console/utils.h"
#include "fuzz_input.h"

namespace {

void Fail(const char* What) {
    std::fprintf(stderr, "viewer: %s\n", What);
    std::abort();
}

const char* const Names[] = {"Uno", "Estado auxiliar", "Tres", "Estado documento", "Cinco", nullptr};

// Up to N bytes of the input, cut at the first NUL (a C text).
std::string Text(fuzz::Input& In, size_t N) {
    std::string s = In.Bytes(N);
    return s.substr(0, s.find('\0'));
}

std::vector<std::string> Slots(char** Field, int N) {
    return std::vector<std::string>(Field, Field + N);
}

void CheckSplitters(const std::string& Text, const std::string& Seps, int N) {
    std::vector<char*> field(N);
    std::vector<char> copy(Text.begin(), Text.end());
    copy.push_back('\0');
    const char* previous = setfs(Seps.c_str());
    int n = split(copy.data(), field.data(), N);
    std::vector<char> copy2(Text.begin(), Text.end());
    copy2.push_back('\0');
    std::vector<char*> field2(N);
    int n2 = split2(copy2.data(), field2.data(), N);
    setfs(previous);

    if (n < 0 || n > N || n2 < 0 || n2 > N) Fail("field count out of range");
    for (int i = 0; i < N; ++i) {
        if (field[i] == nullptr || field2[i] == nullptr) Fail("an empty slot");
        if (i >= n && field[i][0] != '\0') Fail("a slot past the count holds text");
        if (i >= n2 && field2[i][0] != '\0') Fail("a slot past the count holds text");
    }
    if (Slots(field.data(), n) != ssplit(Text, static_cast<unsigned>(N), Seps))
        Fail("split and ssplit cut differently");
    if (n2 < N && Slots(field2.data(), n2) != csplit(trim(Text, Seps), Seps, false))
        Fail("split2 and csplit cut differently");
    qsplit(Text, Seps);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::Scripted::Begin();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 6) return 0;
    fuzz::Input in{Data, Size};
    Version = 1 + in.Byte() % 69;
    std::string frame = Text(in, in.Byte() % 64);
    if (frame.empty()) frame = "*";
    unsigned short fiscal = static_cast<unsigned short>(in.Word());
    unsigned short printer = static_cast<unsigned short>(in.Word());
    std::string seps = Text(in, 1 + in.Byte() % 3);
    if (seps.empty()) seps = "\x1c";
    std::string answer = Text(in, 1023);

    Console::Scripted::Clear();
    std::vector<char> buffer(answer.begin(), answer.end());
    buffer.resize(1024, '\0');
    std::vector<char> sent(frame.begin(), frame.end());
    sent.push_back('\0');
    VerRespuesta(sent.data(), buffer.data(), Names);
    if (frame != sent.data()) Fail("the sent frame was changed");

    CheckFiscalStatus(Version, fiscal);
    CheckPrinterStatus(Version, printer);

    // The second generation's analysis on the answer's own fields.
    std::vector<char> copy(answer.begin(), answer.end());
    copy.push_back('\0');
    char* fields[8];
    const char* previous = setfs("\x1c");
    split2(copy.data(), fields, 8);
    setfs(previous);
    ZentaV100::AnalizarRespuestaStatus(fields);

    CheckSplitters(answer, seps, 1 + fiscal % 120);
    Console::Scripted::Clear();
    return 0;
}
