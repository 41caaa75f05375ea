#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace brumbix::host::test {

// A virtual X display (Xvfb) of its own for one test, picked free by the server; SDL is pointed at it.
// Ready() is false, with the reason, when no server can be started.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            m_Problem = "no pipe";
            return;
        }
        m_Server = fork();
        if (m_Server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_Server < 0) {
            close(fds[0]);
            m_Problem = "cannot fork";
            return;
        }
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            m_Problem = "Xvfb did not start (install the xvfb package)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        m_Ready = true;
    }
    ~VirtualDisplay() {
        if (m_Server > 0) {
            kill(m_Server, SIGTERM);
            int status = 0;
            while (waitpid(m_Server, &status, 0) < 0 && errno == EINTR) {
            }
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return m_Ready; }
    const std::string& Problem() const { return m_Problem; }

private:
    pid_t m_Server = -1;
    bool m_Ready = false;
    std::string m_Problem;
};

} // namespace brumbix::host::test
