#include "vcl/win32/Win32Accessible.h"

#include "vcl/win32/Win32Backend.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace {

// The system's description of a window, with the facts it cannot know put in its place. Every
// other question goes to the system's, so the control's states, place and children stay its own.
class TDescribedWindow final : public IAccessible
{
  public:
    TDescribedWindow(IAccessible *Standard, const TAccessibleFacts &Facts, HWND Window)
        : Standard(Standard), Facts(Facts), Window(Window)
    {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void **Object) override
    {
        if (!Object)
            return E_POINTER;
        if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDispatch) ||
            IsEqualIID(Id, IID_IAccessible)) {
            *Object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *Object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&References); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG Left = InterlockedDecrement(&References);
        if (Left == 0)
            delete this;
        return Left;
    }

    // IDispatch: readers call IAccessible directly; scripting goes without.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *Count) override
    {
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    // IAccessible: the facts of the window itself, CHILDID_SELF; its parts as the system has them.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR *Name) override
    {
        if (IsSelf(Child) && !Facts.Name.empty())
            return Text(Facts.Name, Name);
        return Standard->get_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR *Description) override
    {
        if (IsSelf(Child) && !Facts.Description.empty())
            return Text(Facts.Description, Description);
        return Standard->get_accDescription(Child, Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT *Role) override
    {
        if (!IsSelf(Child) || Facts.Role == 0)
            return Standard->get_accRole(Child, Role);
        if (!Role)
            return E_POINTER;
        Role->vt = VT_I4;
        Role->lVal = Facts.Role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR *Action) override
    {
        if (IsSelf(Child) && Facts.Pressable)
            return Text(L"按下", Action);
        return Standard->get_accDefaultAction(Child, Action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override
    {
        if (!IsSelf(Child) || !Facts.Pressable)
            return Standard->accDoDefaultAction(Child);
        // Posted: the press may show a modal box, which must not hold the reader's call.
        PostMessageW(Window, WM_OWNCOMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **Parent) override
    {
        return Standard->get_accParent(Parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *Count) override
    {
        return Standard->get_accChildCount(Count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch **Object) override
    {
        return Standard->get_accChild(Child, Object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR *Value) override
    {
        return Standard->get_accValue(Child, Value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT *State) override
    {
        return Standard->get_accState(Child, State);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR *Help) override
    {
        return Standard->get_accHelp(Child, Help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *File, VARIANT Child, LONG *Topic) override
    {
        return Standard->get_accHelpTopic(File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR *Shortcut) override
    {
        return Standard->get_accKeyboardShortcut(Child, Shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *Focused) override
    {
        return Standard->get_accFocus(Focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *Selected) override
    {
        return Standard->get_accSelection(Selected);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT Child) override
    {
        return Standard->accSelect(Flags, Child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *Left, LONG *Top, LONG *Width, LONG *Height,
                                          VARIANT Child) override
    {
        return Standard->accLocation(Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT *End) override
    {
        return Standard->accNavigate(Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT *Child) override
    {
        return Standard->accHitTest(Left, Top, Child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override
    {
        return Standard->put_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override
    {
        return Standard->put_accValue(Child, Value);
    }

  private:
    ~TDescribedWindow() { Standard->Release(); }

    static bool IsSelf(const VARIANT &Child)
    {
        return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF;
    }

    static HRESULT Text(const std::wstring &Text, BSTR *Out)
    {
        if (!Out)
            return E_POINTER;
        *Out = SysAllocStringLen(Text.data(), static_cast<UINT>(Text.size()));
        return *Out ? S_OK : E_OUTOFMEMORY;
    }

    LONG References = 1;
    IAccessible *const Standard;  // owned: one reference
    const TAccessibleFacts Facts; // a copy: a reader may hold the object past the window
    const HWND Window;
};

LRESULT CALLBACK DescribedSubclass(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam,
                                   UINT_PTR Id, DWORD_PTR Data)
{
    auto *Facts = reinterpret_cast<TAccessibleFacts *>(Data);
    if (Message == WM_GETOBJECT && static_cast<LONG>(LParam) == OBJID_CLIENT) {
        IAccessible *Standard = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(Window, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void **>(&Standard)))) {
            auto *Described = new TDescribedWindow(Standard, *Facts, Window);
            const LRESULT Result = LresultFromObject(IID_IAccessible, WParam, Described);
            Described->Release();
            return Result;
        }
    }
    if (Message == WM_NCDESTROY) {
        RemoveWindowSubclass(Window, &DescribedSubclass, Id);
        delete Facts;
    }
    return DefSubclassProc(Window, Message, WParam, LParam);
}

} // namespace

void DescribeToScreenReaders(HWND Window, TAccessibleFacts Facts)
{
    SetWindowSubclass(Window, &DescribedSubclass, 0,
                      reinterpret_cast<DWORD_PTR>(new TAccessibleFacts(std::move(Facts))));
}
