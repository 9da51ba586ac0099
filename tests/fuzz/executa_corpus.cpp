// The regression run of a fuzz target's corpus, without libFuzzer: feeds
// every file of the folders (and files) given, in name order, once to the
// target's entry point. A crash, an abort or a sanitizer's report ends the
// run with the name of the input last started on standard error.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho);

namespace {

namespace fs = std::filesystem;

bool acrescentaEntradas(const fs::path &caminho, std::vector<fs::path> &entradas) {
    std::error_code erro;
    if (fs::is_directory(caminho, erro)) {
        for (fs::recursive_directory_iterator i(caminho, erro), fim; !erro && i != fim; i.increment(erro))
            if (i->is_regular_file())
                entradas.push_back(i->path());
    } else if (fs::is_regular_file(caminho, erro)) {
        entradas.push_back(caminho);
    } else {
        erro = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (erro)
        std::fprintf(stderr, "%s: %s\n", caminho.c_str(), erro.message().c_str());
    return !erro;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i)
        if (!acrescentaEntradas(argv[i], entradas))
            return 1;
    if (entradas.empty()) {
        std::fprintf(stderr, "Nenhuma entrada: uso %s <pasta ou arquivo>...\n", argc > 0 ? argv[0] : "");
        return 1;
    }
    std::sort(entradas.begin(), entradas.end());
    for (const fs::path &entrada : entradas) {
        std::ifstream arquivo(entrada, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(arquivo),
                                      std::istreambuf_iterator<char>()};
        if (arquivo.bad()) {
            std::fprintf(stderr, "%s: não foi lido\n", entrada.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", entrada.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu entradas sem falha\n", entradas.size());
    return 0;
}
