/*
 * Spawns a program and collects its standard output through a pipe. Capture reads until end of
 * file or the deadline, then waits for the child to exit. One deadline covers both phases; a child
 * that misses it is killed and its partial output is dropped.
 */
#include "engine/platform/Subprocess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fe {

namespace {

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
};

} // namespace

std::optional<std::string> Subprocess::Capture(const std::vector<std::string>& argv, std::string& error,
                                               double timeoutSeconds) {
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return std::nullopt;
    }
    int out[2];
    // O_CLOEXEC keeps both ends out of other programs spawned meanwhile; a stray copy of the write
    // end would hold back end of file. The copy that dup2 puts on descriptor 1 does not inherit
    // the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files.actions, out[1], 1);
    posix_spawn_file_actions_addopen(&files.actions, 2, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer. The pointers borrow from argv, which outlives
    // the spawn.
    args.push_back(nullptr);

    pid_t pid = 0;
    // Returns its error number rather than setting errno. The parent then closes its write end, or
    // read would never see end of file.
    int spawned = ::posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        error = "could not start " + argv[0] + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool timedOut = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd readable{out[0], POLLIN, 0};
        // A spent deadline counts as 0 without calling poll, because a negative timeout would make
        // poll wait forever. With 0.4 ms left the cast already gives 0.
        int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(out[0]);
    // Output closed; the program still gets until the deadline to exit.
    int status = 0;
    // Checks every 5 ms because waitpid has no timeout of its own. Skipped when reading already
    // timed out.
    while (!timedOut) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (timedOut) {
        ::kill(pid, SIGKILL);
        // Reaps the killed child so that no zombie stays behind; a signal arriving during the wait
        // just repeats it.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (timedOut) {
        error = argv[0] + " did not finish in time";
        return std::nullopt;
    }
    // Death by a signal fails here as well. The message shows the raw wait status, so exit code 1
    // appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = argv[0] + " failed (status " + std::to_string(status) + ")";
        return std::nullopt;
    }
    return output;
}

} // namespace fe
