// korva-server.exe as a Windows service under wine's service manager, in a
// prefix of its own: installed by --servicio instalar, started and stopped
// by sc, serving a client meanwhile, logging to its file under ProgramData,
// and removed by --servicio quitar.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "raw_client.h"
#include "screen_harness.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string WinDir = KORVA_WIN_DIR;
const std::string Prefix = WinDir + "/wineprefix-service";
const std::string Server = WinDir + "/korva-server.exe";
const std::string LogFile = Prefix + "/drive_c/ProgramData/korva/servidor-caja1.log";

// The output goes through a file, not a pipe: the wine server that the
// first command of the prefix starts inherits its output and may outlive
// the test, so a pipe might never reach its end.
std::string InPrefix(const std::string& Command, int* Status) {
    const std::string OutFile = Prefix + ".out";
    std::string Line = "WINEPREFIX='" + Prefix + "' WINEDEBUG=-all " + Command + " >'" + OutFile + "' 2>&1 </dev/null";
    int Raw = std::system(Line.c_str());
    *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    std::string Out = ReadFile(OutFile);
    fs::remove(OutFile);
    return Out;
}

bool LogShows(const std::string& Text) {
    for (int i = 0; i < 60; i++) {
        if (ReadFile(LogFile).find(Text) != std::string::npos) return true;
        usleep(500000);
    }
    return false;
}

TEST(WineService, InstalledStartedStoppedAndRemoved) {
    if (!fs::exists(Server)) GTEST_SKIP() << "no Windows build in " << WinDir;
    for (const char* Tool : {"wine", "wineserver", "wineboot"})
        if (!OnPath(Tool)) GTEST_SKIP() << "not at hand: " << Tool;
    fs::remove_all(Prefix);
    int Status = 0;
    InPrefix("wineboot -i", &Status);
    // Wine ends its service manager, and the services, once no program of
    // the prefix runs: one waits on its input meanwhile. It and the prefix's
    // wine server end with the test, whatever happens.
    struct Holder {
        pid_t Pid = fork();
        Holder() {
            if (Pid != 0) return;
            setpgid(0, 0);
            setenv("WINEPREFIX", Prefix.c_str(), 1);
            setenv("WINEDEBUG", "-all", 1);
            execlp("sh", "sh", "-c", "sleep 300 | wine cmd >/dev/null 2>&1", static_cast<char*>(nullptr));
            _exit(127);
        }
        ~Holder() {
            kill(-Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
            int Status = 0;
            InPrefix("wineserver -k", &Status);
        }
    } Hold;
    setpgid(Hold.Pid, Hold.Pid);

    std::string Out = InPrefix("wine '" + Server + "' --servicio instalar caja1 -p sim -l 127.0.0.1:20571", &Status);
    EXPECT_EQ(Status, 0) << Out;
    EXPECT_NE(Out.find("C:\\ProgramData\\korva\\servidor-caja1.log"), std::string::npos) << Out;
    // The service inherits what sc's output goes to: not the pipe read here.
    InPrefix("wine sc start caja1", &Status);
    ASSERT_TRUE(LogShows("atiende en 127.0.0.1:20571")) << ReadFile(LogFile);
    {
        RawClient A("20571");
        ASSERT_TRUE(A.SendFields("*"));
        EXPECT_TRUE(BeginsAsAnswer(A.Answer()));
    }
    InPrefix("wine sc stop caja1", &Status);
    EXPECT_TRUE(LogShows("korva-server: fin")) << ReadFile(LogFile);
    bool Stopped = false;
    for (int i = 0; i < 20 && !Stopped; i++, usleep(500000))
        Stopped = InPrefix("wine sc query caja1", &Status).find("STOPPED") != std::string::npos;
    EXPECT_TRUE(Stopped);
    Out = InPrefix("wine '" + Server + "' --servicio quitar caja1", &Status);
    EXPECT_EQ(Status, 0) << Out;
    Out = InPrefix("wine sc query caja1", &Status);
    EXPECT_NE(Status, 0) << "the service no longer exists: " << Out;
    EXPECT_EQ(Out.find("SERVICE_NAME"), std::string::npos) << Out;
}

}  // namespace
