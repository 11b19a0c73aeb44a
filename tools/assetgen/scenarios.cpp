/*
 * Turns a folder of UTF-8 level files into one compiled scenario. BuildScenario reads the list,
 * rewrites each named file in the work directory as Windows-1251 with CR LF ends, writes the list
 * there too, and then runs CompileScenario from inside that directory. The compile call's result
 * is judged by its traces: a recorded message or a missing output file means failure. Since the
 * current directory belongs to the whole process, nothing else should rely on relative paths
 * meanwhile.
 */
#include "scenarios.h"

#include <iconv.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "backends/headless/headless_host.h"
#include "file_formats.h"
#include "platform/dialogs.h"
#include "scenario/scenario_file.h"

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// UTF-8 to Windows-1251; fails on any character the code page lacks.
bool ToCp1251(const std::string& utf8, std::string& out) {
    iconv_t cd = iconv_open("CP1251", "UTF-8");
    if (cd == iconv_t(-1)) return false;
    // The input's size is always room enough, as a character takes at least one byte in UTF-8 and
    // exactly one in Windows-1251.
    out.assign(utf8.size(), '\0');
    char* src = const_cast<char*>(utf8.data());
    size_t left = utf8.size(), room = out.size();
    char* dst = out.data();
    const bool ok = iconv(cd, &src, &left, &dst, &room) != size_t(-1) && left == 0;
    iconv_close(cd);
    // iconv has lowered room to the number of unused bytes, so this cuts off the tail.
    out.resize(out.size() - room);
    return ok;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // getline removes the LF and this the CR, so both kinds of line end give the same lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

}  // namespace

bool BuildScenario(const std::string& sourceDir, const std::string& workDir,
                   const std::string& scenarioPath, std::string& error) {
    const fs::path source(sourceDir), work(workDir);
    std::error_code ec;
    fs::create_directories(work, ec);
    std::string list;
    if (!ReadWhole(source / "list.txt", list)) {
        error = "cannot read " + (source / "list.txt").string();
        return false;
    }
    std::vector<std::string> names;
    // Blank lines are dropped here, or they would be taken for level names.
    for (const std::string& name : Lines(list))
        if (!name.empty()) names.push_back(name);
    for (const std::string& name : names) {
        std::string utf8, cp1251;
        if (!ReadWhole(source / name, utf8)) {
            error = "cannot read level file " + (source / name).string();
            return false;
        }
        if (!ToCp1251(utf8, cp1251)) {
            error = "level file " + name + " has a character that Windows-1251 lacks";
            return false;
        }
        if (!WriteBytes((work / name).string(), CrLf(Lines(cp1251)))) {
            error = "cannot write " + (work / name).string();
            return false;
        }
    }
    if (!WriteBytes((work / "list.txt").string(), CrLf(names))) {
        error = "cannot write the converted list";
        return false;
    }

    // The game's compile mode takes the level names against the current directory.
    const std::string target = fs::absolute(scenarioPath).string();
    // An output left from an earlier run would otherwise satisfy the existence check at the end.
    fs::remove(target, ec);
    THeadlessHost host;  // records the compile mode's message, if any
    TDialogs dialogs(&host);
    const fs::path previous = fs::current_path();
    fs::current_path(work);
    CompileScenario(host.Files(), "list.txt", target, dialogs);
    fs::current_path(previous);
    if (!host.Messages.empty()) {
        error = "the compile mode failed for " + sourceDir;
        return false;
    }
    if (!fs::exists(target)) {
        error = "the compile mode wrote nothing for " + sourceDir;
        return false;
    }
    return true;
}
