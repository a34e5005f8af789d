#include "nec_runner.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace nectest {
namespace {

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for the child up to the limit; kills it when it overruns. True if it ended with status 0.
bool waitFor(pid_t child, int timeLimitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

std::optional<std::string> runNec2c(const std::string& deck, int timeLimitMs)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string directory = std::string(tmp && *tmp ? tmp : "/tmp") + "/nec2c-XXXXXX";
    if (!mkdtemp(directory.data())) return std::nullopt;
    const std::string input = directory + "/deck.nec", output = directory + "/deck.out";
    std::optional<std::string> result;
    if (std::ofstream(input, std::ios::binary) << deck) {
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDOUT_FILENO), dup2(quiet, STDERR_FILENO);
            const char* argv[] = {"nec2c", "-i", input.c_str(), "-o", output.c_str(), nullptr};
            execvp("nec2c", const_cast<char* const*>(argv));
            _exit(127);
        }
        if (child > 0 && waitFor(child, timeLimitMs)) result = readFile(output);
    }
    unlink(input.c_str());
    unlink(output.c_str());
    rmdir(directory.c_str());
    return result;
}

bool nec2cInstalled()
{
    const char* path = std::getenv("PATH");
    std::istringstream directories(path ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');)
        if (!directory.empty() && access((directory + "/nec2c").c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace nectest
