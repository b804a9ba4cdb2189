// Writes the click sound of the image buttons: a short, crisp,
// soft click of 30 ms, as a 44.1 kHz, 16-bit, mono PCM wave file.
//
//   build/tools/generar_click assets/click.wav
//
// The sound is two damped partials (a wooden "tock" at 1.9 kHz and its
// brighter overtone at 4.3 kHz) struck by a 1 ms burst of filtered noise, with
// a 0.3 ms rise and a fade to silence at the end, so it never pops. The noise
// comes from a fixed-seed generator: the file is the same on every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFrecuencia = 44100;
constexpr double kDuracion = 0.030;  // seconds
constexpr double kPi = 3.14159265358979323846;

std::vector<double> Click() {
    const int n = static_cast<int>(kDuracion * kFrecuencia);
    std::vector<double> s(n);
    uint32_t semilla = 0x5E17041u;
    double filtrado = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kFrecuencia;
        semilla = semilla * 1664525u + 1013904223u;
        const double ruido = static_cast<double>(semilla >> 8) / (1u << 24) * 2 - 1;
        filtrado += 0.35 * (ruido - filtrado);  // low-pass: takes the hiss out of the strike
        const double golpe = filtrado * std::exp(-t / 0.0006);
        const double tono = 0.75 * std::sin(2 * kPi * 1900 * t) * std::exp(-t / 0.0045) +
                            0.25 * std::sin(2 * kPi * 4300 * t) * std::exp(-t / 0.0020);
        const double subida = std::min(1.0, t / 0.0003);
        const double resto = (n - 1 - i) / static_cast<double>(kFrecuencia);
        const double caida = std::min(1.0, resto / 0.004);
        s[i] = (0.6 * golpe + tono) * subida * caida;
    }
    double pico = 0;
    for (double v : s) pico = std::max(pico, std::abs(v));
    for (double& v : s) v *= 0.5 / pico;  // -6 dBFS: crisp, not loud
    return s;
}

void Escribir32(std::ofstream& f, uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i)));
}
void Escribir16(std::ofstream& f, uint16_t v) {
    f.put(static_cast<char>(v));
    f.put(static_cast<char>(v >> 8));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string destino = argc > 1 ? argv[1] : "click.wav";
    const std::vector<double> s = Click();
    const uint32_t datos = static_cast<uint32_t>(s.size() * 2);
    std::ofstream f(destino, std::ios::binary | std::ios::trunc);
    f.write("RIFF", 4);
    Escribir32(f, 36 + datos);
    f.write("WAVEfmt ", 8);
    Escribir32(f, 16);
    Escribir16(f, 1);  // PCM
    Escribir16(f, 1);  // mono
    Escribir32(f, kFrecuencia);
    Escribir32(f, kFrecuencia * 2);
    Escribir16(f, 2);
    Escribir16(f, 16);
    f.write("data", 4);
    Escribir32(f, datos);
    for (double v : s) Escribir16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", destino.c_str());
        return 1;
    }
    std::printf("%s: %zu samples, %.1f ms\n", destino.c_str(), s.size(), 1000.0 * s.size() / kFrecuencia);
    return 0;
}
