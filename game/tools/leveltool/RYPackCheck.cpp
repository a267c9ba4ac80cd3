// The pack check; see RYPackCheck.h. The runner is started without a shell
// (fork and execv with an argument vector), so no name in a pack, however
// it is spelt, can change what is run.
#include "game/tools/leveltool/RYPackCheck.h"

#include <sys/wait.h> // Required for: waitpid and the exit status of the runner
#include <unistd.h>   // Required for: fork, execv, pipe, readlink

#include <cerrno>     // Required for: errno, EINTR
#include <cstdlib>    // Required for: setenv
#include <filesystem> // Required for: absolute paths and the folders looked for
#include <sstream>
#include <vector>

#include "game/script/RYLevelPack.h"
#include "game/tools/leveltool/RYLevelFileCheck.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t levelSelectCells = 32; // the level select offers no more levels

// A missing or unreadable folder counts as not there: the error_code overloads return false
// instead of throwing.
bool holdsGameData(const fs::path& folder) {
    std::error_code fault;
    return fs::is_directory(folder / "QXLibrary", fault) &&
           fs::is_directory(folder / "Data", fault);
}

// The kernel's link is asked first because the tool's own path may be a bare name found on PATH,
// which would resolve against the working directory. readlink adds no terminating zero, so the
// string is built from the returned length.
fs::path folderOfTool(const std::string& tool) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) return fs::path(std::string(self, static_cast<size_t>(length))).parent_path();
    return fs::absolute(tool).parent_path();
}

// Where the runner can start the game: asked for, here, beside a built
// tool (build/run) or beside an installed one (share/cellbreaker).
std::string findRunDir(const RYPackCheckOptions& options) {
    // A directory that was asked for is taken without looking for the game's data in it.
    if (!options.runDir.empty()) return fs::absolute(options.runDir).string();
    if (holdsGameData(fs::current_path())) return fs::current_path().string();
    const fs::path tool = folderOfTool(options.tool);
    for (const fs::path& candidate : {tool / "run", tool / ".." / "share" / "cellbreaker"})
        if (holdsGameData(candidate)) return fs::weakly_canonical(candidate).string();
    // An empty result makes checkPack count each solution it finds as failed, without starting the
    // runner.
    return std::string();
}

std::string findRunner(const RYPackCheckOptions& options) {
    // Made absolute because the child changes to the run directory before it executes the runner.
    if (!options.runner.empty()) return fs::absolute(options.runner).string();
    const fs::path beside = folderOfTool(options.tool) / "cellbreaker-replay";
    std::error_code fault;
    if (fs::is_regular_file(beside, fault)) return beside.string();
    return "cellbreaker-replay"; // looked up on PATH
}

// Status 127 is the child's own sign that chdir or exec failed. A failed pipe or fork, or a runner
// ended by a signal, leaves -1.
struct RunnerResult {
    int status = -1; // the runner's exit status; -1 when it did not run to an end
    std::string output;
};

// Runs the runner in runDir with its stdout and stderr joined in one pipe, reads that to its end,
// then collects the exit status.
RunnerResult runRunner(const std::string& runner, const std::string& runDir,
                       const std::vector<std::string>& arguments) {
    RunnerResult result;
    int ends[2];
    if (pipe(ends) != 0) return result;
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return result;
    }
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // The duplicates on stdout and stderr stay open; the original pipe ends are no longer
        // needed.
        close(ends[0]);
        close(ends[1]);
        // A proof at full speed is no music to listen to.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (chdir(runDir.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(runner.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        // A name with a slash is a path and is run as it stands; a bare name is searched for on
        // PATH.
        if (runner.find('/') != std::string::npos)
            execv(runner.c_str(), argv.data());
        else
            execvp(runner.c_str(), argv.data());
        // Reached only when exec failed. _exit leaves the buffers copied from the parent
        // unflushed, so none of the parent's pending output appears twice.
        _exit(127);
    }
    // While the parent held this write end, read would never report the end of the output and the
    // loop below would not finish.
    close(ends[1]);
    char buffer[4096];
    // The pipe is emptied before waitpid: a runner with more output than the pipe holds would
    // block in its write while the parent waited for its exit.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.output.append(buffer, static_cast<size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

// The runner's own verdict lines (its start-up and shader reports are long).
void printVerdict(const std::string& output, std::ostream& out) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("replay", 0) == 0 || line.find(".replay:") != std::string::npos ||
            line.find("FAILED TO INIT SDL") != std::string::npos)
            out << "  " << line << "\n";
}

} // namespace

// Checks each level's file first and then its solution, so a level with warnings still has its
// solution played. Load errors end the check with 2 before any level is looked at.
int checkPack(const std::string& folder, const RYPackCheckOptions& options, std::ostream& out) {
    RYLevelPack pack;
    std::vector<std::string> errors;
    // Absolute, because the runner works from another directory, where a relative pack folder
    // would lead elsewhere.
    const std::string where = fs::absolute(folder).lexically_normal().string();
    if (!pack.load(where, errors)) {
        for (const std::string& error : errors)
            out << "error " << error << "\n";
        return 2;
    }
    out << "pack folder=\"" << pack.folder << "\" levels=" << pack.size() << "\n";
    // withoutSolution, failed and proved exclude each other, one per level; withWarnings is
    // counted apart. A level with warnings and a failed solution adds to two counters.
    int withWarnings = 0, withoutSolution = 0, failed = 0, proved = 0;
    // Counted as a warning so that an empty pack ends with 1 and not as a pass with nothing
    // proved.
    if (pack.size() == 0) {
        out << "warning the pack lists no level\n";
        ++withWarnings;
    }
    // Only a note: it changes no counter and so not the exit status.
    if (pack.size() > levelSelectCells)
        out << "note the level select offers the first " << levelSelectCells
            << " levels; the others are reached by playing on\n";
    const std::string runDir = findRunDir(options);
    const std::string runner = findRunner(options);
    for (size_t i = 0; i < pack.size(); ++i) {
        out << "level " << i + 1 << " entry=\"" << pack.entries[i] << "\"\n";
        std::ostringstream report;
        const int warnings = checkLevelFile(pack.levelPath(i), report);
        if (warnings < 0) {
            out << "  warning cannot read " << pack.levelPath(i) << "\n";
        } else {
            // Of the full report only the name, warning and summary lines are kept.
            std::istringstream lines(report.str());
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("level name=", 0) == 0 || line.rfind("warning ", 0) == 0 ||
                    line.rfind("summary ", 0) == 0)
                    out << "  " << line << "\n";
        }
        // Counts levels, not warnings: five warnings in one file add one, and so does the -1 of an
        // unreadable file.
        if (warnings != 0) ++withWarnings;

        const std::string solution = pack.solutionPath(i);
        std::error_code fault;
        if (!fs::is_regular_file(solution, fault)) {
            out << "  solution missing: " << solution << "\n";
            ++withoutSolution;
            continue;
        }
        if (runDir.empty()) {
            out << "  solution not proved: no run directory of the game found (give --run-dir)\n";
            ++failed;
            continue;
        }
        // The loop counts from 0 but --pack-level from 1, so the first level is passed as 1.
        const RunnerResult run = runRunner(runner, runDir,
                                           {"--no-render", "--quiet", "--pack", pack.folder,
                                            "--pack-level", std::to_string(i + 1), solution});
        // Printed before the result, since the failure text refers to the lines above it.
        printVerdict(run.output, out);
        if (run.status == 0) {
            out << "  solution proved: " << solution << "\n";
            ++proved;
        } else {
            // Status 1 is a failed check and 2 a game that did not start; other values, such as -1
            // and 127, get the last text.
            out << "  solution failed: " << solution
                << (run.status == 1 ? " does not hold: the runner's lines above say where"
                    : run.status == 2
                        ? " could not be played (see above; a display is needed)"
                        : " could not be played: the runner " + runner + " did not run to its end")
                << "\n";
            ++failed;
        }
    }
    out << "verdict levels=" << pack.size() << " with_warnings=" << withWarnings
        << " without_solution=" << withoutSolution << " proved=" << proved << " failed=" << failed
        << "\n";
    return withWarnings + withoutSolution + failed == 0 ? 0 : 1;
}
