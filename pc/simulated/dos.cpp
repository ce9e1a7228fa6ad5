#include "pc/dos.h"

#include <algorithm>

#include "pc/simulated/machine.h"

using namespace std::string_literals;

sim::Dos::Dos() : Environment("PATH=C:\\\0COMSPEC=C:\\COMMAND.COM\0"s) {
  constexpr uint16_t Console = dos::IsDevice | dos::ConsoleInput | dos::ConsoleOutput;
  Streams[dos::Handle::StandardInput].DeviceInformation = Console;
  Streams[dos::Handle::StandardOutput].DeviceInformation = Console;
  Streams[dos::Handle::StandardPrinter].DeviceInformation = dos::IsDevice;
}

namespace dos {
namespace {

using Call = sim::Dos::Call;

sim::Dos& System() { return sim::Machine::Current().System; }

constexpr bool OnConsole = true;  // functions 01h to 0Ch, however they are redirected

void Enter(bool on_device = false) { sim::Machine::Current().EnterDos(on_device); }

void Enter(Handle file) { Enter((System()[file].DeviceInformation & IsDevice) != 0); }

Error Intercept(Call call) {
  const auto& intercept = System().Intercept[call];
  return intercept ? intercept() : Error::None;
}

void RequireDos3(const std::string& feature) {
  if (System().Version < 300) throw sim::Refused(feature + " needs DOS 3");
}

std::string ItemOf(const FileControlBlock& block) {
  return {block.begin(), std::find(block.begin(), block.end(), 0)};
}

Result<uint16_t> Append(Handle file, std::string_view bytes) {
  if (const Error error = Intercept(Call::Write); error != Error::None) return {0, error};
  sim::Dos::Stream& stream = System()[file];
  bytes = bytes.substr(0, stream.Room - stream.Content.size());
  stream.Content += bytes;
  return {static_cast<uint16_t>(bytes.size()), Error::None};
}

// Console output is collected in its stream and does not reach the simulated screen.
void Print(std::string_view text) {
  Enter(OnConsole);
  static_cast<void>(Append(Handle::StandardOutput, text));
}

// DOS would put back the critical-error handler too, but the tests hold the programs to that.
[[noreturn]] void End(int outcome) {
  constexpr auto Break = interrupts::Vector::Break;
  sim::Machine::Current().Irq[Break] = sim::Interrupts()[Break];
  sim::Machine::Stop(outcome);
}

}  // namespace

unsigned Version() {
  Enter();
  return System().Version;
}

Error ExtendedError() {
  Enter();
  RequireDos3("the extended error");
  return System().ExtendedError;
}

bool NetworkInstalled() {
  RequireDos3("the network check");
  return System().Network;
}

uint8_t BreakSetting() { return System().BreakSetting; }

void SetBreakSetting(uint8_t setting) { System().BreakSetting = setting; }

void ResetDisks() {
  Enter();
  ++System().DiskResets;
}

Result<Handle> Open(const char* name, Access access) {
  Enter();
  if (access != Access::Read) RequireDos3("a sharing mode");
  System().LastAccess = access;
  if (const Error error = Intercept(Call::Open); error != Error::None) return {{}, error};
  const auto file = System().Files.find(name);
  if (file == System().Files.end()) return {{}, Error::FileNotFound};
  const Handle handle{static_cast<uint16_t>(5 + System().Streams.size())};
  System().Streams[handle].Content = file->second;
  return {handle, Error::None};
}

void Close(Handle file) {
  Enter();
  if (System().Streams.erase(file) == 0) throw sim::Refused("closing a file that is not open");
}

Result<uint16_t> DeviceInformation(Handle file) {
  Enter();
  return {System()[file].DeviceInformation, Error::None};
}

Result<uint16_t> Read(Handle file, far::Address to, uint16_t size) {
  Enter(file);
  if (const Error error = Intercept(Call::Read); error != Error::None) return {0, error};
  sim::Dos::Stream& stream = System()[file];
  const std::string bytes = stream.Content.substr(stream.Position, size);
  std::copy(bytes.begin(), bytes.end(), sim::Machine::Current().Memory(to, size).begin());
  stream.Position += bytes.size();
  return {static_cast<uint16_t>(bytes.size()), Error::None};
}

Result<uint16_t> Write(Handle file, std::string_view bytes) {
  Enter(file);
  return Append(file, bytes);
}

void PutCharacter(char character) { Print({&character, 1}); }

void PutCharacterRaw(char character) { PutCharacter(character); }

void PutString(const char* ended_by_dollar) {
  const char* end = ended_by_dollar;
  while (*end != '$') ++end;
  Print({ended_by_dollar, end});
}

void FlushKeyboard() {
  Enter(OnConsole);
  sim::Machine::Current().Keys.Buffer.clear();
}

void FlushKeyboardAndAwaitKey() {
  FlushKeyboard();
  keyboard::TakeKey();
}

uint16_t ProgramParagraphs() { return sim::Dos::ProgramParagraphs; }

Result<uint16_t> ResizeProgram(uint16_t paragraphs) {
  Enter();
  const uint16_t largest = System().LargestBlock;
  if (const Error error = Intercept(Call::Resize); error != Error::None) return {largest, error};
  if (paragraphs > largest) return {largest, Error::OutOfMemory};
  System().HeldParagraphs = paragraphs;
  return {paragraphs, Error::None};
}

far::Address Environment() {
  return far::Locate(System().Environment.c_str(), System().Environment.size() + 1);
}

// Takes the next word as it stands, and answers 1 for one with a wildcard.
uint8_t ParseFileName(const char*& text, uint8_t control, FileControlBlock& block) {
  Enter();
  System().ParseControls.push_back(control);
  while (*text == ' ') ++text;
  block = {};
  for (size_t i = 0; *text != ' ' && *text != '\r'; ++text, ++i) {
    if (i < block.size()) block[i] = *text;
  }
  return ItemOf(block).find_first_of("*?") == std::string::npos ? 0 : 1;
}

CommandTail OwnCommandTail() {
  CommandTail tail{.Length = static_cast<uint8_t>(System().OwnTail.size()), .Text = {}};
  (System().OwnTail + '\r').copy(tail.Text.data(), tail.Text.size());
  return tail;
}

Error Execute(far::Address path, const CommandTail& tail, const FileControlBlock& first,
              const FileControlBlock& second) {
  Enter();
  if (tail.Text.at(tail.Length) != '\r') throw sim::Refused("a command tail without its end");
  std::string name;
  for (; far::Peek(path) != 0; path = path + 1) name += static_cast<char>(far::Peek(path));
  System().Children.push_back(
      {name, std::string(tail.Text.data(), tail.Length), ItemOf(first), ItemOf(second)});
  return Intercept(Call::Execute);
}

void Exit(uint8_t return_code) {
  Enter();
  End(return_code);
}

void Terminate() { End(sim::Machine::Terminated); }

}  // namespace dos
