// The Quake map compilers and the game, as far as the build chain's tests need them: one
// program that acts as qbsp, light, vis or quake by the name it is started under, and behaves
// as the real ones were measured to:
//   qbsp T.map   writes T.bsp, T.prt and T.log and exits 0; on a leaking level (the leaky
//                build) it writes T.pts instead of T.prt, prints "Leak file written to T.pts"
//                and still exits 0; a missing T.map exits 1; a map without brushes (a level
//                with no blocks) ends it by a signal.
//   light T      needs T.bsp (else exit 1), may write T.lit, writes light.log where it runs.
//   vis T        exits 1 when T.prt is missing, writes vis.log where it runs.
//   quake ...    records its arguments, its working directory, what the game directory
//                (-basedir / -game) holds and its autoexec.cfg, config.cfg and maps/GAME.bsp,
//                then writes the game directory's config.cfg on quitting, as real engines do.
// That is the 0.18 version of the standard compilers. With TAVROK_STANDIN_VERSION=2.0 they act as
// the 2.0 version was measured to:
//   qbsp T.map   also writes T.content.json and T.texinfo.json; on a level with no blocks it
//                writes an empty BSP and an empty portal file instead of crashing; on a leak it
//                writes T.pts and T.leak.prt (no T.prt) and exits 0.
//   light T      writes its log as T-light.log beside T.
//   vis T        writes its log as T-vis.log; an empty portal file fails with "LoadPrtFile:
//                unknown header/empty portal file" and exit 1.
// TAVROK_STANDIN_QBSP chooses a qbsp that misbehaves first: "slow" prints a line every 0.2 s
// for a minute (and records each), "flood" prints 50 MB; "fifo-points" leaves a FIFO as T.pts,
// "zero-points" a link to /dev/zero (both as a leak, without T.prt). With
// TAVROK_STANDIN_GAME_SAVES=1 the game also saves a game (s0.sav) in its game directory. Every call
// is appended to the file named by TAVROK_STANDIN_LOG: lines "<tool> <what>: ...". The leaky qbsp's
// path starts at the player start and runs west, 8 units a point, until it has left the 50 x 50
// grid.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Record(const std::string& tool, const std::string& what, const std::string& text) {
    const char* log = std::getenv("TAVROK_STANDIN_LOG");
    if (log == nullptr || *log == '\0') return;
    std::ofstream(log, std::ios::app) << tool << ' ' << what << ": " << text << '\n';
}

// Control characters written as \r, \n and \t, so that a file's line ends can be checked.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::string ReadWhole(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool Version2() { return Setting("TAVROK_STANDIN_VERSION") == "2.0"; }

// The misbehaviour asked for before qbsp does its work. True when qbsp then leaves a point
// file of its own making instead of a portal file.
bool Misbehave(const fs::path& base) {
    const std::string kind = Setting("TAVROK_STANDIN_QBSP");
    if (kind == "slow") {
        for (int i = 1; i <= 300; ++i) {
            std::cout << "qbsp: slow line " << i << std::endl;
            Record("qbsp", "printed", "slow line " + std::to_string(i));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    } else if (kind == "flood") {
        const std::string line(99, 'x');
        for (int i = 0; i < 500000; ++i) std::cout << line << '\n';
        std::cout.flush();
    } else if (kind == "fifo-points") {
        mkfifo((base.string() + ".pts").c_str(), 0600);
        return true;
    } else if (kind == "zero-points") {
        fs::create_symlink("/dev/zero", base.string() + ".pts");
        return true;
    }
    return false;
}

// Brushes are the second-level "{" blocks of the map.
int CountBrushes(const std::string& map) {
    int depth = 0;
    int brushes = 0;
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "{") {
            if (++depth == 2) ++brushes;
        } else if (line == "}") {
            --depth;
        }
    }
    return brushes;
}

#ifdef STANDIN_LEAKS
// The origin of the player start, when the map has one.
bool PlayerStart(const std::string& map, double& x, double& y, double& z) {
    std::istringstream lines(map);
    bool inStart = false;
    std::string origin;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "{") {
            inStart = false;
            origin.clear();
        }
        if (line.find("\"classname\" \"info_player_start\"") != std::string::npos) inStart = true;
        if (line.rfind("\"origin\" \"", 0) == 0) origin = line.substr(10);
        if (inStart && !origin.empty()) {
            std::istringstream numbers(origin);
            return static_cast<bool>(numbers >> x >> y >> z);
        }
    }
    return false;
}
#endif

int Qbsp(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: qbsp file.map\n";
        return 1;
    }
    fs::path mapPath(args[0]);
    fs::path base = mapPath;
    base.replace_extension();
    bool ok = false;
    const std::string map = ReadWhole(mapPath, ok);
    if (!ok) {
        std::cout << "couldn't open " << mapPath.string() << '\n';
        return 1;
    }
    const int brushes = CountBrushes(map);
    std::cout << "qbsp: " << brushes << " brushes\n";
    Write(base.string() + ".log", "qbsp " + mapPath.string() + "\n");
    const bool version2 = Version2();
    if (version2) {
        Write(base.string() + ".content.json", "{}\n");
        Write(base.string() + ".texinfo.json", "{}\n");
    }
    if (brushes == 0) {
        if (version2) {
            Write(base.string() + ".bsp", "");
            Write(base.string() + ".prt", "");
            return 0;
        }
        std::cout.flush();
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    const bool ownPoints = Misbehave(base);
    Write(base.string() + ".bsp", "BSP of " + std::to_string(brushes) + " brushes\n");
    if (ownPoints) return 0;
#ifdef STANDIN_LEAKS
    double x = 0, y = 0, z = 0;
    if (!PlayerStart(map, x, y, z)) {
        x = y = 0;
        z = 50;
    }
    std::ostringstream points;
    for (; x > -3800 - 16; x -= 8) points << x << ' ' << y << ' ' << z << '\n';
    Write(base.string() + ".pts", points.str());
    if (version2) Write(base.string() + ".leak.prt", "PRT1\n");
    std::cout << "Leak file written to " << base.string() << ".pts\n";
#else
    Write(base.string() + ".prt", "PRT1\n");
#endif
    return 0;
}

int Light(const std::vector<std::string>& args) {
    if (args.size() != 1) return 1;
    Write(Version2() ? args[0] + "-light.log" : "light.log", "light " + args[0] + "\n");
    if (!fs::exists(args[0] + ".bsp")) {
        std::cout << "light: cannot open " << args[0] << ".bsp\n";
        return 1;
    }
    Write(args[0] + ".lit", "LIT\n");
    return 0;
}

int Vis(const std::vector<std::string>& args) {
    if (args.size() != 1) return 1;
    Write(Version2() ? args[0] + "-vis.log" : "vis.log", "vis " + args[0] + "\n");
    if (!fs::exists(args[0] + ".prt")) {
        std::cout << "vis: couldn't open " << args[0] << ".prt\n";
        return 1;
    }
    if (fs::file_size(args[0] + ".prt") == 0) {
        std::cout << "LoadPrtFile: unknown header/empty portal file\n";
        return 1;
    }
    std::ofstream(args[0] + ".bsp", std::ios::app) << "visible\n";
    return 0;
}

std::string ValueAfter(const std::vector<std::string>& args, const std::string& option) {
    const auto found = std::find(args.begin(), args.end(), option);
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : std::string();
}

int Quake(const std::vector<std::string>& args) {
    const fs::path gameDir = fs::path(ValueAfter(args, "-basedir")) / ValueAfter(args, "-game");
    std::error_code error;
    std::vector<std::string> held;
    for (auto it = fs::recursive_directory_iterator(gameDir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        held.push_back(fs::relative(it->path(), gameDir).string());
    }
    std::sort(held.begin(), held.end());
    for (const std::string& name : held) Record("quake", "holds", name);
    bool ok = false;
    const std::string autoexec = ReadWhole(gameDir / "autoexec.cfg", ok);
    if (ok) Record("quake", "autoexec", Escaped(autoexec));
    const std::string config = ReadWhole(gameDir / "config.cfg", ok);
    if (ok) Record("quake", "config", Escaped(config));
    const std::string bsp = ReadWhole(gameDir / "maps" / (ValueAfter(args, "-game") + ".bsp"), ok);
    if (ok) Record("quake", "bsp", Escaped(bsp));
    if (fs::is_directory(gameDir)) Write(gameDir / "config.cfg", "// saved by the game\n");
    if (fs::is_directory(gameDir) && Setting("TAVROK_STANDIN_GAME_SAVES") == "1")
        Write(gameDir / "s0.sav", "a saved game\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string tool = fs::path(argv[0]).filename().string();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string line = argv[0];
    for (const std::string& arg : args) line += "|" + arg;
    Record(tool, "argv", line);
    Record(tool, "cwd", fs::current_path().string());
    if (tool == "qbsp") return Qbsp(args);
    if (tool == "light") return Light(args);
    if (tool == "vis") return Vis(args);
    if (tool == "quake") return Quake(args);
    std::cerr << tool << ": not a tool this stand-in knows\n";
    return 2;
}
