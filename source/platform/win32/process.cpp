// Starting a program with CreateProcess. Windows hands a program one command
// line, so the arguments are quoted by the rules its C runtime parses back;
// the program is looked up on PATH first, so a missing one is told apart
// from one that ran and failed. Only the output and input handles are
// inherited: the printer link and sockets stay ours.
#include "platform/process.h"
#include "platform/signals.h"

#include <windows.h>

#include "wide.h"

namespace platform {

using platform::win32::Wide;

// SearchPath's order: the program's own folder, the current one, the
// system's, then PATH.
const char* ProgramPlaces() {
    return "junto a korva.exe, en la carpeta de trabajo y en las carpetas del PATH";
}

namespace {

// One argument quoted as CommandLineToArgvW and the C runtime read it back.
std::wstring Quoted(const std::wstring& Arg) {
    if (!Arg.empty() && Arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return Arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : Arg) {
        if (c == L'\\') {
            backslashes++;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');  // before the closing quote
    out += L'"';
    return out;
}

// The program's full path by the system's search (PATH, ".exe" added).
bool FindProgram(const std::string& Name, std::wstring& Path) {
    std::wstring N = Wide(Name);
    wchar_t Found[MAX_PATH * 4];
    DWORD n = SearchPathW(nullptr, N.c_str(), L".exe", sizeof Found / sizeof Found[0], Found,
                          nullptr);
    if (n == 0 || n >= sizeof Found / sizeof Found[0]) return false;
    DWORD a = GetFileAttributesW(Found);
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return false;
    Path = Found;
    return true;
}

HANDLE Inheritable(const wchar_t* Path, DWORD Access, DWORD Disposition) {
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    return CreateFileW(Path, Access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, Disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with only its standard handles inherited: its process
// handle, or null.
HANDLE Start(const std::wstring& Program, std::wstring CommandLine, HANDLE In, HANDLE Out) {
    STARTUPINFOEXW si;
    ZeroMemory(&si, sizeof si);
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = In;
    si.StartupInfo.hStdOutput = Out;
    si.StartupInfo.hStdError = Out;
    // Errors go where the bench's own go, when that can be inherited.
    HANDLE Err = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE ErrCopy = nullptr;
    if (Err != nullptr && Err != INVALID_HANDLE_VALUE &&
        DuplicateHandle(GetCurrentProcess(), Err, GetCurrentProcess(), &ErrCopy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS))
        si.StartupInfo.hStdError = ErrCopy;
    HANDLE List[3] = {In, Out, si.StartupInfo.hStdError};
    SIZE_T Size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &Size);
    std::string Attributes(Size, '\0');
    DWORD Flags = CREATE_UNICODE_ENVIRONMENT;
    LPPROC_THREAD_ATTRIBUTE_LIST A = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(&Attributes[0]);
    bool Listed = Size > 0 && InitializeProcThreadAttributeList(A, 1, 0, &Size);
    if (Listed && UpdateProcThreadAttribute(A, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, List,
                                            (ErrCopy ? 3 : 2) * sizeof(HANDLE), nullptr, nullptr)) {
        si.lpAttributeList = A;
        Flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    PROCESS_INFORMATION pi;
    ZeroMemory(&pi, sizeof pi);
    BOOL ok = CreateProcessW(Program.c_str(), &CommandLine[0], nullptr, nullptr, TRUE, Flags,
                             nullptr, nullptr, &si.StartupInfo, &pi);
    if (Listed) DeleteProcThreadAttributeList(A);
    if (ErrCopy) CloseHandle(ErrCopy);
    if (!ok) return nullptr;
    if (pi.hThread) CloseHandle(pi.hThread);
    return pi.hProcess;
}

int ExitStatus(HANDLE Process) {
    DWORD Code = 0;
    if (!GetExitCodeProcess(Process, &Code)) return RUN_KILLED;
    // Above 255 are the system's own endings (an access violation,
    // TerminateProcess by someone else): the program did not finish.
    return Code <= 255 ? static_cast<int>(Code) : RUN_KILLED;
}

}  // namespace

int RunToFile(const std::vector<std::string>& Argv, const char* OutputPath,
              bool (*KeepWaiting)(void* Context), void* Context) {
    if (Argv.empty() || !OutputPath) return RUN_NOT_STARTED;
    HANDLE Out = Inheritable(Wide(OutputPath).c_str(), GENERIC_WRITE, CREATE_ALWAYS);
    if (Out == INVALID_HANDLE_VALUE) return RUN_NO_OUTPUT;
    std::wstring Program;
    if (!FindProgram(Argv[0], Program)) {
        CloseHandle(Out);
        return RUN_NOT_STARTED;
    }
    std::wstring CommandLine;
    for (const std::string& a : Argv) {
        if (!CommandLine.empty()) CommandLine += L' ';
        CommandLine += Quoted(Wide(a));
    }
    HANDLE In = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE Process = Start(Program, CommandLine, In, Out);
    CloseHandle(Out);
    if (In != INVALID_HANDLE_VALUE) CloseHandle(In);
    if (Process == nullptr) return RUN_NOT_STARTED;
    for (;;) {
        if (WaitForSingleObject(Process, 10) != WAIT_TIMEOUT) break;
        // Ending the process (Ctrl+C) must not leave the program running.
        bool Ending = PendingSignal() != 0;
        if (Ending || (KeepWaiting && !KeepWaiting(Context))) {
            TerminateProcess(Process, 1);
            WaitForSingleObject(Process, 5000);
            CloseHandle(Process);
            if (Ending) LeaveIfSignalled();
            return RUN_STOPPED;
        }
    }
    int Rc = ExitStatus(Process);
    CloseHandle(Process);
    return Rc;
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

}  // namespace platform
