#include "MainWindowFixture.h"

#include <nadrevo/version.h>

#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TAccessible
{
    std::string Name;
    LONG Role;
};

// The control's client area as a screen reader asks for it, through WM_GETOBJECT.
TAccessible AccessibleOf(HWND Window)
{
    IAccessible *Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void **>(&Object))))
        return {"(none)", 0};
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Name = nullptr;
    VARIANT Role{};
    Object->get_accName(Self, &Name);
    Object->get_accRole(Self, &Role);
    Object->Release();
    TAccessible Found{Name ? Utf8(std::wstring_view(Name, SysStringLen(Name))) : "",
                      Role.vt == VT_I4 ? Role.lVal : 0};
    SysFreeString(Name);
    return Found;
}

// Role 0: the system's own for its class, which Wine's proxies do not all tell apart.
struct TExpected
{
    const char *Control;
    const char *Name;
    LONG Role = 0;
};

void ExpectDescribed(TForm &Form, const std::vector<TExpected> &Table)
{
    for (const TExpected &Row : Table) {
        const HWND Window =
            Row.Control[0]
                ? Hwnd(static_cast<TControl *>(Form.FindComponent(Row.Control))->Handle())
                : Hwnd(Form.Handle());
        const TAccessible Found = AccessibleOf(Window);
        EXPECT_EQ(Found.Name, Row.Name) << Row.Control;
        if (Row.Role != 0) {
            EXPECT_EQ(Found.Role, Row.Role) << Row.Control;
        }
    }
}

} // namespace

using AccessibilityTest = MainWindow;

// Each window and control, by its name in the form ("" for the window itself).
TEST_F(AccessibilityTest, EveryControlHasTheNameAndRoleAScreenReaderAnnounces)
{
    ExpectDescribed(*Form1, {
                                {"", "Nadrevo " NADREVO_VERSION_STRING, ROLE_SYSTEM_CLIENT},
                                {"citySB", "戶籍地"},
                                {"BoyB", "男"},
                                {"GirlB", "女"},
                                {"Edit1", "產生的號碼"},
                                {"Button1", "產生"},
                                {"SpeedButton1", "關於", ROLE_SYSTEM_PUSHBUTTON},
                            });

    bool Inspected = false;
    WhenReady([] { return AboutBox && AboutBox->Visible(); },
              [&] {
                  ExpectDescribed(*AboutBox,
                                  {
                                      {"", "About", ROLE_SYSTEM_DIALOG},
                                      {"Panel1", "程式資訊", ROLE_SYSTEM_GROUPING},
                                      {"ProgramIcon", "Nadrevo 圖示", ROLE_SYSTEM_GRAPHIC},
                                      {"ProductName", "程式名稱: Nadrevo"},
                                      {"SpeedButton2", "離開", ROLE_SYSTEM_PUSHBUTTON},
                                  });
                  Inspected = true;
                  Click(Hwnd(AboutBox->SpeedButton2->Handle()));
              });
    Click(About());
    EXPECT_TRUE(PumpUntil([&] { return Inspected && !AboutBox->Visible(); }));
}

// A screen reader presses our own flat button by its default action, and its call returns
// before the box that the press shows.
TEST_F(AccessibilityTest, TheAboutButtonIsPressedByItsDefaultAction)
{
    IAccessible *Object = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(About(), OBJID_CLIENT, IID_IAccessible,
                                                     reinterpret_cast<void **>(&Object))));
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    EXPECT_EQ(Object->accDoDefaultAction(Self), S_OK);
    Object->Release();
    bool Shown = false;
    WhenReady([] { return AboutBox && AboutBox->Visible(); },
              [&] {
                  Shown = true;
                  Click(Hwnd(AboutBox->SpeedButton2->Handle()));
              });
    EXPECT_TRUE(PumpUntil([&] { return Shown && !AboutBox->Visible(); }));
}
