// nadrevo-cli.exe writing to a console of its own: the characters on the screen are what the
// Linux program prints, Chinese included, whatever the console's code page.
//   cli_console_test NADREVO_CLI_EXE EXPECTED_TEXT ARGUMENTS...
// EXPECTED_TEXT holds the Linux program's output for ARGUMENTS, in UTF-8.
// And nadrevo-cli.exe validate reading what is typed into its console: each number's result
// shows once Enter ends its line, and Ctrl+Z at the start of a line, then Enter, ends the run.
//   cli_console_test --typed NADREVO_CLI_EXE
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using THandle = std::unique_ptr<void, decltype(&CloseHandle)>;

std::wstring Wide(const std::string &Text)
{
    std::wstring Converted(Text.size(), L'\0');
    Converted.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                            Converted.data(), static_cast<int>(Converted.size()))));
    return Converted;
}

std::string Narrow(const std::wstring &Text)
{
    std::string Converted(Text.size() * 3, '\0');
    Converted.resize(static_cast<std::size_t>(WideCharToMultiByte(
        CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Converted.data(),
        static_cast<int>(Converted.size()), nullptr, nullptr)));
    return Converted;
}

std::wstring TrimmedRight(std::wstring Line)
{
    while (!Line.empty() && (Line.back() == L' ' || Line.back() == L'\0'))
        Line.pop_back();
    return Line;
}

// The lines of Text, without trailing blanks, as a screen shows them.
std::vector<std::wstring> ScreenLines(const std::wstring &Text)
{
    std::vector<std::wstring> Lines;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find(L'\n', Start)) != std::wstring::npos; Start = End + 1)
        Lines.push_back(TrimmedRight(Text.substr(Start, End - Start)));
    return Lines;
}

// The screen's rows above the cursor. A character two cells wide may be read back once for each
// cell; it is kept once.
std::vector<std::wstring> ReadScreen(HANDLE Screen, SHORT Width)
{
    CONSOLE_SCREEN_BUFFER_INFO Info{};
    GetConsoleScreenBufferInfo(Screen, &Info);
    std::vector<std::wstring> Rows;
    for (SHORT Row = 0; Row < Info.dwCursorPosition.Y; ++Row) {
        std::wstring Cells(static_cast<std::size_t>(Width), L' ');
        DWORD Read = 0;
        ReadConsoleOutputCharacterW(Screen, Cells.data(), static_cast<DWORD>(Width), {0, Row},
                                    &Read);
        Cells.resize(Read);
        std::wstring Line;
        for (const wchar_t Cell : Cells)
            if (Line.empty() || Cell != Line.back() || Cell < 0x1100)
                Line.push_back(Cell);
        Rows.push_back(TrimmedRight(Line));
    }
    return Rows;
}

// nadrevo-cli.exe started with its standard input from Input and its output to Screen; a null
// handle, said on the error stream, where it could not start.
THandle StartCli(std::wstring CommandLine, HANDLE Input, HANDLE Screen)
{
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = Input;
    Startup.hStdOutput = Screen;
    Startup.hStdError = Screen;
    PROCESS_INFORMATION Process{};
    if (!CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &Startup, &Process)) {
        std::fprintf(stderr, "cannot start nadrevo-cli.exe: %lu\n", GetLastError());
        return THandle(nullptr, &CloseHandle);
    }
    CloseHandle(Process.hThread);
    return THandle(Process.hProcess, &CloseHandle);
}

// Keys typed into the console's input, as a keyboard gives them: each character down and up, CR
// as Enter, and U+001A as Ctrl+Z.
void Type(HANDLE Input, std::wstring_view Keys)
{
    for (const wchar_t Key : Keys) {
        KEY_EVENT_RECORD Event{};
        Event.wRepeatCount = 1;
        Event.uChar.UnicodeChar = Key;
        if (Key == L'\r') {
            Event.wVirtualKeyCode = VK_RETURN;
        } else if (Key == L'\x1A') {
            Event.wVirtualKeyCode = 'Z';
            Event.dwControlKeyState = LEFT_CTRL_PRESSED;
        } else {
            Event.wVirtualKeyCode = static_cast<WORD>(VkKeyScanW(Key) & 0xFF);
        }
        INPUT_RECORD Records[2]{};
        for (int I = 0; I < 2; ++I) {
            Records[I].EventType = KEY_EVENT;
            Records[I].Event.KeyEvent = Event;
            Records[I].Event.KeyEvent.bKeyDown = I == 0;
        }
        DWORD Written = 0;
        WriteConsoleInputW(Input, Records, 2, &Written);
    }
}

// Whether a row of the screen reads Line within ten seconds.
bool ShowsWithin(HANDLE Screen, SHORT Width, const std::wstring &Line)
{
    for (int Tries = 0; Tries < 100; ++Tries) {
        for (const std::wstring &Row : ReadScreen(Screen, Width))
            if (Row == Line)
                return true;
        Sleep(100);
    }
    return false;
}

int RunTyped(const wchar_t *Cli)
{
    FreeConsole();
    if (!AllocConsole()) {
        std::fprintf(stderr, "AllocConsole failed: %lu\n", GetLastError());
        return 1;
    }
    SECURITY_ATTRIBUTES Inherited{sizeof Inherited, nullptr, TRUE};
    const auto Open = [&](const wchar_t *Name) {
        return THandle(CreateFileW(Name, GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, &Inherited, OPEN_EXISTING, 0,
                                   nullptr),
                       &CloseHandle);
    };
    const THandle Input = Open(L"CONIN$"), Screen = Open(L"CONOUT$");
    constexpr SHORT Width = 200;
    SetConsoleScreenBufferSize(Screen.get(), {Width, 300});

    const THandle Child =
        StartCli(L"\"" + std::wstring(Cli) + L"\" validate", Input.get(), Screen.get());
    if (!Child)
        return 1;
    const auto Running = [&] { return WaitForSingleObject(Child.get(), 0) == WAIT_TIMEOUT; };

    int Failures = 0;
    const struct
    {
        const wchar_t *Typed, *Shown;
    } Lines[] = {
        {L"A123456789\r", L"A123456789 valid national"},
        {L"A123456788\r", L"A123456788 invalid national: check digit 8 should be 9"},
    };
    for (const auto &Line : Lines) {
        Type(Input.get(), Line.Typed);
        if (!ShowsWithin(Screen.get(), Width, Line.Shown) || !Running()) {
            std::fprintf(stderr, "no \"%s\" on the screen while nadrevo-cli runs\n",
                         Narrow(Line.Shown).c_str());
            ++Failures;
        }
    }
    Type(Input.get(), L"\x1A\r");
    DWORD Status = 0;
    if (WaitForSingleObject(Child.get(), 10'000) != WAIT_OBJECT_0) {
        TerminateProcess(Child.get(), 2);
        std::fprintf(stderr, "Ctrl+Z and Enter did not end the run\n");
        ++Failures;
    } else if (GetExitCodeProcess(Child.get(), &Status) && Status != 1) {
        std::fprintf(stderr, "the run ended with %lu, not 1 for the invalid number\n", Status);
        ++Failures;
    }
    return Failures == 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc == 3 && std::wstring_view(argv[1]) == L"--typed")
        return RunTyped(argv[2]);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: cli_console_test NADREVO_CLI_EXE EXPECTED_TEXT ARGUMENTS...\n");
        return 2;
    }
    std::ifstream ExpectedFile(argv[2], std::ios::binary);
    const std::string Expected{std::istreambuf_iterator<char>(ExpectedFile), {}};
    if (Expected.empty()) {
        std::fprintf(stderr, "cannot read the expected text\n");
        return 2;
    }

    // A console of our own, wide and tall enough that no line wraps or scrolls away.
    FreeConsole();
    if (!AllocConsole()) {
        std::fprintf(stderr, "AllocConsole failed: %lu\n", GetLastError());
        return 1;
    }
    SECURITY_ATTRIBUTES Inherited{sizeof Inherited, nullptr, TRUE};
    const THandle Screen(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, &Inherited, OPEN_EXISTING,
                                     0, nullptr),
                         &CloseHandle);
    constexpr SHORT Width = 200;
    SetConsoleScreenBufferSize(Screen.get(), {Width, 300});
    // A code page that cannot show Chinese, so that only UTF-16 output reads back right.
    SetConsoleOutputCP(437);

    std::wstring CommandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    for (int I = 3; I < argc; ++I)
        CommandLine += L" \"" + std::wstring(argv[I]) + L"\"";
    const THandle Child = StartCli(CommandLine, GetStdHandle(STD_INPUT_HANDLE), Screen.get());
    if (!Child)
        return 1;
    if (WaitForSingleObject(Child.get(), 60'000) != WAIT_OBJECT_0) {
        TerminateProcess(Child.get(), 1);
        std::fprintf(stderr, "nadrevo-cli.exe did not end\n");
        return 1;
    }
    const UINT CodePage = GetConsoleOutputCP();

    const std::vector<std::wstring> Shown = ReadScreen(Screen.get(), Width);
    const std::vector<std::wstring> Wanted = ScreenLines(Wide(Expected));
    int Failures = 0;
    if (CodePage != 437) {
        std::fprintf(stderr, "the console's code page changed to %u\n", CodePage);
        ++Failures;
    }
    for (std::size_t I = 0; I < std::max(Shown.size(), Wanted.size()); ++I) {
        const std::wstring Got = I < Shown.size() ? Shown[I] : L"(nothing)";
        const std::wstring Want = I < Wanted.size() ? Wanted[I] : L"(nothing)";
        if (Got != Want) {
            std::fprintf(stderr, "row %zu shows \"%s\", expected \"%s\"\n", I, Narrow(Got).c_str(),
                         Narrow(Want).c_str());
            ++Failures;
        }
    }
    std::fprintf(stderr, "%zu rows compared\n", Wanted.size());
    return Failures == 0 ? 0 : 1;
}
