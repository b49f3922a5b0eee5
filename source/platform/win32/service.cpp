// The Windows Service Control Manager: a service is a program the manager
// starts with the system, whose main thread hands itself to the manager's
// dispatcher; the service's own thread reports to it and runs the work
// until the manager asks it to stop.
#include "platform/service.h"

#include <windows.h>
#include <shlobj.h>

#include "wide.h"

namespace platform {

namespace {

using win32::Utf8;
using win32::Wide;

// The dispatcher calls back without a pointer of ours: one service a process.
struct Running {
    std::wstring Name;
    int (*Body)(volatile std::sig_atomic_t*, void*) = nullptr;
    void* User = nullptr;
    volatile std::sig_atomic_t Stop = 0;
    SERVICE_STATUS_HANDLE Handle = nullptr;
    SERVICE_STATUS Status = {};
    int Result = 0;
};
Running* Current = nullptr;

std::string Reason(const char* What) {
    DWORD Code = GetLastError();
    wchar_t* Text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
    std::string Out = std::string(What) + ": " + (Text != nullptr ? Utf8(Text) : "error " + std::to_string(Code));
    if (Text != nullptr) LocalFree(Text);
    while (!Out.empty() && (Out.back() == '\n' || Out.back() == '\r' || Out.back() == ' ')) Out.pop_back();
    return Out;
}

// One argument of a command line as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& Arg) {
    if (!Arg.empty() && Arg.find_first_of(L" \t\"") == std::wstring::npos) return Arg;
    std::wstring Out = L"\"";
    size_t Slashes = 0;
    for (wchar_t c : Arg) {
        if (c == L'\\') {
            Slashes++;
            continue;
        }
        Out.append(c == L'"' ? Slashes * 2 + 1 : Slashes, L'\\');
        Slashes = 0;
        Out += c;
    }
    Out.append(Slashes * 2, L'\\');
    return Out + L"\"";
}

void Report(DWORD State, DWORD ExitCode = NO_ERROR) {
    SERVICE_STATUS& s = Current->Status;
    s.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    s.dwCurrentState = State;
    s.dwControlsAccepted = State == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    s.dwWin32ExitCode = ExitCode;
    s.dwWaitHint = State == SERVICE_STOP_PENDING ? 20000 : 0;
    s.dwCheckPoint = State == SERVICE_STOP_PENDING ? s.dwCheckPoint + 1 : 0;
    SetServiceStatus(Current->Handle, &s);
}

DWORD WINAPI Control(DWORD Code, DWORD, void*, void*) {
    if (Code == SERVICE_CONTROL_STOP || Code == SERVICE_CONTROL_SHUTDOWN) {
        // A second stop ends the exchange in course at once, as a second
        // signal does.
        if (Current->Stop < 2) Current->Stop = Current->Stop + 1;
        Report(SERVICE_STOP_PENDING);
        return NO_ERROR;
    }
    return Code == SERVICE_CONTROL_INTERROGATE ? NO_ERROR : ERROR_CALL_NOT_IMPLEMENTED;
}

void WINAPI ServiceMain(DWORD, wchar_t**) {
    Current->Handle = RegisterServiceCtrlHandlerExW(Current->Name.c_str(), Control, nullptr);
    if (Current->Handle == nullptr) return;
    Report(SERVICE_RUNNING);
    Current->Result = Current->Body(&Current->Stop, Current->User);
    Report(SERVICE_STOPPED, Current->Result == 0 ? NO_ERROR : ERROR_SERVICE_SPECIFIC_ERROR);
}

// The running service's process, to wait for its end; null when stopped.
HANDLE ServiceProcess(SC_HANDLE s) {
    SERVICE_STATUS_PROCESS Status;
    DWORD Size = 0;
    if (!QueryServiceStatusEx(s, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&Status), sizeof Status, &Size) ||
        Status.dwCurrentState == SERVICE_STOPPED || Status.dwProcessId == 0)
        return nullptr;
    return OpenProcess(SYNCHRONIZE, FALSE, Status.dwProcessId);
}

}  // namespace

bool ServicesHere() { return true; }

std::string ServiceInstall(const std::string& Name, const std::string& Program,
                           const std::vector<std::string>& Args) {
    std::wstring Line = Quoted(Wide(Program));
    for (const std::string& a : Args) Line += L" " + Quoted(Wide(a));
    SC_HANDLE Manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE);
    if (Manager == nullptr) return Reason("no se pudo abrir el administrador de servicios");
    std::wstring Shown = L"korva-server " + Wide(Name);
    SC_HANDLE s = CreateServiceW(Manager, Wide(Name).c_str(), Shown.c_str(), SERVICE_ALL_ACCESS,
                                 SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, SERVICE_ERROR_NORMAL,
                                 Line.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    std::string Result = s == nullptr ? Reason("no se pudo crear el servicio") : "";
    if (s != nullptr) {
        SERVICE_DESCRIPTIONW d;
        std::wstring Text = L"Servidor de impresion de red de korva para un impresor fiscal";
        d.lpDescription = &Text[0];
        ChangeServiceConfig2W(s, SERVICE_CONFIG_DESCRIPTION, &d);
        CloseServiceHandle(s);
    }
    CloseServiceHandle(Manager);
    return Result;
}

std::string ServiceRemove(const std::string& Name) {
    SC_HANDLE Manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (Manager == nullptr) return Reason("no se pudo abrir el administrador de servicios");
    SC_HANDLE s = OpenServiceW(Manager, Wide(Name).c_str(), SERVICE_STOP | SERVICE_QUERY_STATUS | DELETE);
    std::string Result = s == nullptr ? Reason("no existe el servicio") : "";
    if (s != nullptr) {
        HANDLE Process = ServiceProcess(s);
        SERVICE_STATUS Status;
        ControlService(s, SERVICE_CONTROL_STOP, &Status);
        if (!DeleteService(s)) Result = Reason("no se pudo quitar el servicio");
        CloseServiceHandle(s);
        // Whoever removes the service next deletes its program (an
        // uninstaller does): the process must be gone by then. Its stop
        // abandons the exchange in progress after a few seconds.
        if (Process != nullptr) {
            WaitForSingleObject(Process, 30000);
            CloseHandle(Process);
        }
    }
    CloseServiceHandle(Manager);
    return Result;
}

int RunAsService(const std::string& Name, int (*Body)(volatile std::sig_atomic_t*, void*), void* User) {
    Running r;
    r.Name = Wide(Name);
    r.Body = Body;
    r.User = User;
    Current = &r;
    SERVICE_TABLE_ENTRYW Table[] = {{&r.Name[0], ServiceMain}, {nullptr, nullptr}};
    bool Dispatched = StartServiceCtrlDispatcherW(Table) != 0;
    Current = nullptr;
    return Dispatched ? r.Result : -1;
}

std::string OwnProgramPath() {
    wchar_t Path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, Path, sizeof Path / sizeof Path[0]);
    return n > 0 ? Utf8(Path) : std::string();
}

std::string SharedDataFolder() {
    wchar_t Path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, Path) != S_OK) return "C:\\ProgramData";
    return Utf8(Path);
}

bool MakeFolder(const std::string& Path) {
    return CreateDirectoryW(Wide(Path).c_str(), nullptr) != 0 || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace platform
