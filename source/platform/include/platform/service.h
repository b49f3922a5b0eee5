// A program run by the system's service manager: installed and removed by
// name, started with the system, stopped by the manager. Windows has one
// (the Service Control Manager); on POSIX systems systemd runs programs as
// they are, so these calls answer that there is nothing to do here.
#pragma once
#include <csignal>
#include <string>
#include <vector>

namespace platform {

// Whether this system has a service manager these calls drive.
bool ServicesHere();

// Installs the service Name (started with the system) to run Program with
// Args: "" on success, or the system's reason.
std::string ServiceInstall(const std::string& Name, const std::string& Program,
                           const std::vector<std::string>& Args);
// Stops and removes the service Name: "" on success, or the reason.
std::string ServiceRemove(const std::string& Name);

// Runs Body as the service Name, from the process the manager started: the
// manager is told the service runs, *Stop becomes 1 when it asks the
// service to stop, and it is told the service stopped once Body returns.
// Answers Body's result, or -1 when the process was not started by the
// manager.
int RunAsService(const std::string& Name, int (*Body)(volatile std::sig_atomic_t* Stop, void* User),
                 void* User);

// The full path of the running program.
std::string OwnProgramPath();
// The folder for programs' data shared by all users (C:\ProgramData on
// Windows, /var/lib elsewhere).
std::string SharedDataFolder();
// Makes the folder Path (its parent must exist): false when it neither
// exists nor could be made.
bool MakeFolder(const std::string& Path);

}  // namespace platform
