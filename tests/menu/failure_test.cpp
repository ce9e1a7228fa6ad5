/*
 * Plants one fault at a time in a simulated PC and checks how the menu program ends, normally with
 * code 1, a report on standard output and the machine put back as it was. A test makes a fresh
 * MenuOnPc, sets up the fault through an intercept, a missing or shortened file or a stream with
 * little room, and then starts the program with Run or Do. The outcome usually goes on to
 * ExpectReport.
 */
#include "tests/menu/fixture.h"

namespace {

using dos::Error;
using dos::Handle;
using Call = MenuOnPc::Call;
using Preparation = std::function<void(MenuOnPc&)>;

// The message goes into the pattern unescaped, so a caller would have to escape characters that
// are special in a regular expression. MatchesRegex covers the whole output, so stray text around
// the report fails too.
void ExpectReport(MenuOnPc& menu, int outcome, const std::string& message, bool prompt = true) {
  EXPECT_EQ(outcome, 1) << message;
  EXPECT_THAT(menu.Output(),
              testing::MatchesRegex("\r\n" + message +
                                    " in line [1-5]0 of module TORVE    at address "
                                    "[0-9A-F]{4}:[0-9A-F]{4}\r\n" +
                                    (prompt ? "\r\nHit any key to return to system\r\n" : "")));
  menu.ExpectEverythingPutBack();
}

// Fails the resizes from the given one on, counted from 1. The set-up makes three.
void FailResizes(MenuOnPc& menu, int first, Error error) {
  // The count lives in the lambda and starts afresh with each call of FailResizes. With first = 5,
  // calls 1 to 4 succeed and all later ones fail.
  menu.Pc.System.Intercept[Call::Resize] = [calls = 0, first, error]() mutable {
    return ++calls >= first ? error : Error::None;
  };
}

// AccessDenied from Open is ambiguous, so the extended error picks the message: a sharing or lock
// violation gives "Permission denied", a plain denial "Path/File access error".
TEST(Failures, EachDosErrorHasItsMessage) {
  const struct {
    Call Failing;
    Error Reported, Extended;
    const char* Message;
  } cases[] = {
      {Call::Open, Error::FileNotFound, {}, "File not found"},
      {Call::Open, Error{4}, {}, "File not found"},
      {Call::Open, Error::PathNotFound, {}, "Path not found"},
      {Call::Open, Error::AccessDenied, Error::AccessDenied, "Path/File access error"},
      {Call::Open, Error::AccessDenied, Error::SharingViolation, "Permission denied"},
      {Call::Open, Error::AccessDenied, Error::LockViolation, "Permission denied"},
      {Call::Read, Error::InvalidHandle, {}, "Bad file mode"},
      {Call::Execute, Error::OutOfMemory, {}, "Out of memory"},
      {Call::Execute, Error::FileNotFound, {}, "Illegal function call"},
  };
  for (const auto& test : cases) {
    MenuOnPc menu;
    menu.Fail(test.Failing, test.Reported);
    menu.Pc.System.ExtendedError = test.Extended;
    ExpectReport(menu, menu.Run("x"), test.Message);
  }
}

// The last two rows differ in the version alone: the extended error counts on 5.00 but not on
// 2.10, as DOS 2 has no call for it.
TEST(Failures, EachCriticalErrorHasItsMessage) {
  const struct {
    uint8_t Code;
    bool OnDisk;
    const char* Message;
    Error Extended = Error::None;
    unsigned Version = 500;
  } cases[] = {
      {0x00, true, "Permission denied"},
      {0x01, true, "Device unavailable"},
      {0x02, true, "Disk not ready"},
      {0x02, false, "Device timeout"},
      {0x07, true, "Disk-media error"},
      {0x07, false, "Device I/O error"},
      {0x09, false, "Out of paper"},
      {0x0A, false, "Device fault"},
      {0x0C, true, "Permission denied", Error::SharingViolation},
      {0x0C, true, "Device I/O error", Error::SharingViolation, 210},
  };
  for (const auto& test : cases) {
    MenuOnPc menu;
    menu.Pc.System.ExtendedError = test.Extended;
    menu.Pc.System.Version = test.Version;
    // The open itself succeeds, so the report can come only from the critical error raised inside
    // it.
    menu.Pc.System.Intercept[Call::Open] = [&] {
      menu.Pc.RaiseCriticalError(test.Code, test.OnDisk);
      return Error::None;
    };
    ExpectReport(menu, menu.Run("x"), test.Message);
    EXPECT_EQ(menu.Pc.System.DiskResets, test.Code == 0 ? 1 : 0);
  }
}

// Rows, columns and colours are tried just outside 1 to 25, 1 to 80 and 0 to 31. The 125
// characters grow to 128 with "/C " in front, too many for a DOS command tail.
TEST(Failures, ArgumentsOutOfRangeAreIllegalCalls) {
  const Preparation calls[] = {
      [](MenuOnPc& menu) { menu.Console.SetCursor(0, 1); },
      [](MenuOnPc& menu) { menu.Console.SetCursor(26, 1); },
      [](MenuOnPc& menu) { menu.Console.SetCursor(1, 81); },
      [](MenuOnPc& menu) { menu.Console.SetTextColour(32); },
      [](MenuOnPc& menu) { menu.Shell.RunCommandLine(std::string(125, 'x')); },
  };
  for (const Preparation& call : calls) {
    MenuOnPc menu;
    menu.Pc.Type("x");
    ExpectReport(menu, menu.Do([&] { call(menu); }), "Illegal function call");
    EXPECT_TRUE(menu.Pc.System.Children.empty());
  }
}

TEST(Failures, AnArithmeticFaultIsReportedLikeAnyOther) {
  MenuOnPc menu;
  menu.Pc.Type("x");
  ExpectReport(menu, menu.Do([&] { menu.Pc.Irq.OnFault(far::At(0x12, 0xABC)); }), "Overflow");
  EXPECT_THAT(menu.Output(), testing::HasSubstr("0012:0ABC"));
}

// The image starts after a header of 7 bytes. A file cut to 6 holds none of it and row 1 stays
// empty; 11 bytes leave 4, two pairs of character and colour, so "ST" appears.
TEST(Failures, AShortScreenImageStaysAsFarAsItWasRead) {
  for (const size_t size : {6, 11}) {
    MenuOnPc menu;
    menu.Pc.System.Files["START.VUD"].resize(size);
    ExpectReport(menu, menu.Run("x"), "Bad file mode");
    EXPECT_EQ(menu.Row(1), size == 6 ? "" : "ST");
    EXPECT_EQ(menu.Pc.System.Streams.size(), 3) << "the file is still open";
  }
}

TEST(Failures, MemoryThatCannotBeTakenBackIsFatal) {
  MenuOnPc menu;
  FailResizes(menu, 5, Error::OutOfMemory);
  ExpectReport(menu, menu.Run("x"), "Out of memory");
}

TEST(Failures, TheSetUpClassHasNeitherPlaceNorPrompt) {
  const std::pair<Error, std::string> cases[] = {{Error::ArenaDestroyed, "DOS memory-arena error"},
                                                 {Error{9}, "Far heap corrupt"}};
  for (const auto& [error, message] : cases) {
    for (int resize = 1; resize <= 5; ++resize) {
      SCOPED_TRACE(resize);
      MenuOnPc menu;
      FailResizes(menu, resize, error);
      // No keys are typed: a prompt would leave the program waiting, and the outcome would not be
      // 1.
      EXPECT_EQ(menu.Run(), 1);
      EXPECT_EQ(menu.Output(), "\r\n" + message + "\r\n");
      menu.ExpectEverythingPutBack();
    }
  }
}

TEST(Failures, RedirectionSuppressesThePrompt) {
  for (const Handle handle : {Handle::StandardInput, Handle::StandardOutput}) {
    MenuOnPc menu;
    menu.Redirect(handle);
    menu.Pc.System.Files.clear();
    ExpectReport(menu, menu.Run(), "File not found", false);
  }
}

TEST(Failures, AFailedEchoIsFatal) {
  MenuOnPc menu;
  menu.Pc.System[Handle::StandardPrinter].Room = 4;
  menu.ThenPressCtrl(MenuOnPc::PrintScreen);
  ExpectReport(menu, menu.Run("x2x"), "Device I/O error");
}

TEST(Failures, AFailedWriteToRedirectedOutputIsFatal) {
  MenuOnPc menu;
  menu.Redirect(Handle::StandardOutput);
  // Failing the first write alone leaves the later ones free to carry the report that is checked.
  menu.Pc.System.Intercept[Call::Write] = [calls = 0]() mutable {
    return calls++ == 0 ? Error::AccessDenied : Error::None;
  };
  ExpectReport(menu, menu.Run("x2"), "Device I/O error", false);
}

TEST(Failures, AShortWriteToRedirectedOutputIsFatal) {
  MenuOnPc menu;
  menu.Redirect(Handle::StandardOutput);
  menu.Pc.System[Handle::StandardOutput].Room = 2;
  EXPECT_EQ(menu.Run("x2Qx"), 1);
}

TEST(Failures, UnreadableRedirectedInputIsNotTakenForItsEnd) {
  MenuOnPc menu;
  menu.Redirect(Handle::StandardInput, "x");
  menu.Fail(Call::Read, Error::AccessDenied);
  ExpectReport(menu, menu.Do([&] { menu.Console.ReadKey(); }), "Device I/O error", false);
}

// The first write fails and starts the report, whose own write fails in turn and ends the program,
// hence exactly two. A third would mean that the report went on.
TEST(Failures, ASecondOneDuringTheReportEndsTheProgram) {
  MenuOnPc menu;
  int writes = 0;
  menu.Redirect(Handle::StandardOutput);
  menu.Pc.System.Intercept[Call::Write] = [&] {
    ++writes;
    menu.Pc.RaiseCriticalError(0x02, true);
    return Error::None;
  };
  EXPECT_EQ(menu.Run("x2"), 1);
  EXPECT_EQ(writes, 2);
  menu.ExpectEverythingPutBack();
}

}  // namespace
