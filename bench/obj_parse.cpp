// OBJ parsing speed: QXOBJData (client data only, no GL) against
// tinyobjloader on one generated grid mesh of about a million triangles with
// normals and texture coordinates, written to /tmp at start. Also times the
// text layer alone (lines through QXTextFileStreamReader, and lines through
// QXTokenizer and toFloat/toInt) to show where the time of a parse goes.
// Prints the time ratio at the end; above 1 means QXOBJData is faster.
#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/model/QXOBJData.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTextFileStreamReader.h"
#include "engine/text/QXTokenizer.h"

namespace {

const std::string folder = "/tmp/cellbreaker-bench-obj";
const std::string objPath = folder + "/grid.obj";
const std::string mtlPath = folder + "/grid.mtl";
constexpr int gridSize = 708; // 2 * 708 * 708 = 1,002,528 triangles
int64_t objBytes = 0;

void appendLine(std::string& out, const char* format, double a, double b, double c) {
    char line[96];
    const int n = std::snprintf(line, sizeof line, format, a, b, c);
    out.append(line, static_cast<size_t>(n));
}

// A wavy height field: every grid point has its own position, normal and
// texture coordinate, shared by up to six triangles, as an exporter writes it.
void generateModel() {
    std::filesystem::create_directories(folder);
    std::FILE* mtl = std::fopen(mtlPath.c_str(), "w");
    std::fputs("newmtl grid\nKa 0.2 0.2 0.2\nKd 0.8 0.7 0.6\nKs 1 1 1\nNs 32\n", mtl);
    std::fclose(mtl);

    std::string out = "# generated grid\nmtllib " + mtlPath + "\no grid\n";
    const int points = gridSize + 1;
    for (int j = 0; j < points; ++j)
        for (int i = 0; i < points; ++i)
            appendLine(out, "v %.6f %.6f %.6f\n", i * 0.1 - 35.4,
                       0.5 * std::sin(i * 0.05) * j * 0.01, j * 0.1 - 35.4);
    for (int j = 0; j < points; ++j)
        for (int i = 0; i < points; ++i)
            appendLine(out, "vt %.6f %.6f\n", double(i) / gridSize, double(j) / gridSize, 0.0);
    for (int j = 0; j < points; ++j)
        for (int i = 0; i < points; ++i) {
            const double nx = -0.025 * std::cos(i * 0.05) * j * 0.01,
                         nz = -0.005 * std::sin(i * 0.05);
            const double length = std::sqrt(nx * nx + 1.0 + nz * nz);
            appendLine(out, "vn %.6f %.6f %.6f\n", nx / length, 1.0 / length, nz / length);
        }
    out += "usemtl grid\ns 1\n";
    char line[128];
    for (int j = 0; j < gridSize; ++j)
        for (int i = 0; i < gridSize; ++i) {
            const int a = j * points + i + 1, b = a + 1, c = a + points, d = c + 1;
            int n = std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, c,
                                  c, c, b, b, b);
            out.append(line, static_cast<size_t>(n));
            n = std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", b, b, b, c, c, c,
                              d, d, d);
            out.append(line, static_cast<size_t>(n));
        }
    std::FILE* obj = std::fopen(objPath.c_str(), "w");
    std::fwrite(out.data(), 1, out.size(), obj);
    std::fclose(obj);
    objBytes = static_cast<int64_t>(out.size());
}

// The readers print progress lines on every file; keep them out of the table.
struct QuietConsole {
    std::streambuf* saved = std::cout.rdbuf(nullptr);
    ~QuietConsole() { std::cout.rdbuf(saved); }
};

void BM_QXOBJData(benchmark::State& state) {
    QuietConsole quiet;
    size_t triangles = 0;
    for (auto _ : state) {
        QXOBJData model;
        model.parse(objPath);
        triangles = model.dataSet.blocks.empty() ? 0 : model.dataSet.blocks[0].indices.size() / 3;
        benchmark::DoNotOptimize(model.dataSet.vertexCount);
    }
    state.SetBytesProcessed(state.iterations() * objBytes);
    state.counters["triangles"] = static_cast<double>(triangles);
}

// range(0) = 1: tinyobjloader's default configuration (triangulate, vertex
// colours); 0: both off, its fastest.
void BM_tinyobjloader(benchmark::State& state) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = state.range(0) != 0;
    config.vertex_color = state.range(0) != 0;
    size_t triangles = 0;
    for (auto _ : state) {
        tinyobj::ObjReader reader;
        reader.ParseFromFile(objPath, config);
        triangles = reader.GetShapes().empty() ? 0 : reader.GetShapes()[0].mesh.indices.size() / 3;
        benchmark::DoNotOptimize(reader.GetAttrib().vertices.data());
    }
    state.SetBytesProcessed(state.iterations() * objBytes);
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Every line through the base reader, nothing done with it: the floor that
// any reader built on QXTextFileStreamReader pays.
struct LineCounter : QXTextFileStreamReader {
    int64_t bytes = 0;
    void readLine(std::string line) override { bytes += static_cast<int64_t>(line.size()); }
    void endFile() override {}
};

void BM_TextReaderLinesOnly(benchmark::State& state) {
    for (auto _ : state) {
        LineCounter counter;
        counter.readQuietly(objPath);
        benchmark::DoNotOptimize(counter.bytes);
    }
    state.SetBytesProcessed(state.iterations() * objBytes);
}

// The lines scanned as the text layer scans them (QXTokenizer with the
// whitespace and face tables, numbers through toFloat and toInt) without
// building a model: what the readers would pay without their own scanner.
struct TokenizingReader : QXTextFileStreamReader {
    double sum = 0.0;
    void readLine(std::string line) override {
        QXTokenizer keywordScan(line, WhitespaceTable);
        const std::string keyword = keywordScan.nextToken();
        if (keyword == "v" || keyword == "vn" || keyword == "vt") {
            std::string rest = keywordScan.restOfLine();
            QXTokenizer numbers(rest, FaceTable);
            for (std::string token = numbers.nextToken(); !token.empty();
                 token = numbers.nextToken())
                sum += toFloat(token);
        } else if (keyword == "f") {
            for (std::string corner = keywordScan.nextToken(); !corner.empty();
                 corner = keywordScan.nextToken()) {
                QXTokenizer fields(corner, FaceTable);
                for (std::string field = fields.nextToken(); !field.empty();
                     field = fields.nextToken())
                    sum += toInt(field);
            }
        }
    }
    void endFile() override {}
};

void BM_TextLayerTokenizing(benchmark::State& state) {
    for (auto _ : state) {
        TokenizingReader reader;
        reader.readQuietly(objPath);
        benchmark::DoNotOptimize(reader.sum);
    }
    state.SetBytesProcessed(state.iterations() * objBytes);
}

// Remembers each benchmark's mean real time per iteration for the ratio.
struct RecordingReporter : benchmark::ConsoleReporter {
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_QXOBJData)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_tinyobjloader)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK(BM_TextReaderLinesOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_TextLayerTokenizing)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    generateModel();
    std::cout << "Generated " << objPath << ": " << objBytes / 1e6 << " MB" << std::endl;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.seconds.find("BM_QXOBJData/min_time:3.000/real_time");
    const auto theirs = reporter.seconds.find("BM_tinyobjloader/1/min_time:3.000/real_time");
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end())
        std::cout << "tinyobjloader time / QXOBJData time: " << theirs->second / ours->second
                  << " (above 1: QXOBJData parses faster)" << std::endl;
    const auto fastest = reporter.seconds.find("BM_tinyobjloader/0/min_time:3.000/real_time");
    if (ours != reporter.seconds.end() && fastest != reporter.seconds.end())
        std::cout << "tinyobjloader (no triangulation, no vertex colours) time / QXOBJData time: "
                  << fastest->second / ours->second << std::endl;
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
