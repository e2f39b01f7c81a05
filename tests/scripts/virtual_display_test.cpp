// scripts/virtual-display, which scripts/run uses without a desktop display:
// an ending signal sent to it stops the program and the Xvfb it started, and
// the program's own end stops the display too.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool have_xvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> children_of(pid_t parent) {
  std::vector<pid_t> out;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(e.path() / "stat");
    std::string line;
    if (!std::getline(in, line)) continue;
    // pid (comm) state ppid ...: the command may hold blanks and brackets.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && state != 'Z') out.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return out;
}

// Whether a process runs (a zombie left for its parent counts as ended).
bool running(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return false;
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// A process's arguments joined by blanks.
std::string command_line(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!args.empty() && args.back() == '\0') args.pop_back();
  for (char& c : args)
    if (c == '\0') c = ' ';
  return args;
}

// Starts the script with default signal dispositions, as from a terminal.
pid_t start(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

template <class Done>
bool wait_for(Done done, int ms = 10000) {
  for (int i = 0; i < ms / 20; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

const std::string kScript = (fs::path(QOV_SOURCE_DIR) / "scripts" / "virtual-display").string();

class VirtualDisplay : public ::testing::TestWithParam<int> {};

TEST_P(VirtualDisplay, AnEndingSignalStopsTheProgramAndTheDisplay) {
  if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const int sig = GetParam();
  const pid_t script = start({kScript, "/bin/sleep", "300"});
  ASSERT_GT(script, 0);
  std::vector<pid_t> started;
  // Xvfb, then the program once the display stands (until then the second
  // child can be the script's own pause while it waits for the display).
  ASSERT_TRUE(wait_for([&] {
    started = children_of(script);
    return started.size() == 2 && (command_line(started[0]) == "/bin/sleep 300" ||
                                   command_line(started[1]) == "/bin/sleep 300");
  })) << started.size();
  kill(script, sig);
  int status = 0;
  ASSERT_EQ(waitpid(script, &status, 0), script);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
  for (pid_t p : started) EXPECT_TRUE(wait_for([&] { return !running(p); }, 5000)) << "process " << p << " left running";
}

INSTANTIATE_TEST_SUITE_P(Signals, VirtualDisplay, ::testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case SIGHUP: return std::string("HUP");
                             case SIGINT: return std::string("INT");
                             case SIGQUIT: return std::string("QUIT");
                             default: return std::string("TERM");
                           }
                         });

TEST(VirtualDisplayEnd, TheProgramsEndStopsTheDisplayAndGivesItsStatus) {
  if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const pid_t script = start({kScript, "/bin/sh", "-c", "test -n \"$DISPLAY\" && sleep 1 && exit 3"});
  ASSERT_GT(script, 0);
  std::vector<pid_t> started;
  ASSERT_TRUE(wait_for([&] { return (started = children_of(script)).size() == 2; }));
  int status = 0;
  ASSERT_EQ(waitpid(script, &status, 0), script);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  for (pid_t p : started) EXPECT_TRUE(wait_for([&] { return !running(p); }, 5000)) << "process " << p << " left running";
}

}  // namespace
