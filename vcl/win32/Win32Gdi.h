#pragma once

#include <windows.h>

// Owners of the GDI objects and device contexts the backend uses: each goes back to the system
// when its owner goes.

class TFont
{
  public:
    explicit TFont(HFONT Font) : Font(Font) {}
    ~TFont()
    {
        if (Font)
            DeleteObject(Font);
    }
    TFont(const TFont &) = delete;
    TFont &operator=(const TFont &) = delete;

    HFONT Get() const { return Font; }

  private:
    const HFONT Font;
};

class TWindowDC
{
  public:
    explicit TWindowDC(HWND Window) : Window(Window), DC(GetDC(Window)) {}
    ~TWindowDC() { ReleaseDC(Window, DC); }
    TWindowDC(const TWindowDC &) = delete;
    TWindowDC &operator=(const TWindowDC &) = delete;

    HDC Get() const { return DC; }

  private:
    const HWND Window;
    const HDC DC;
};

class TPaintDC
{
  public:
    explicit TPaintDC(HWND Window) : Window(Window) { BeginPaint(Window, &Paint); }
    ~TPaintDC() { EndPaint(Window, &Paint); }
    TPaintDC(const TPaintDC &) = delete;
    TPaintDC &operator=(const TPaintDC &) = delete;

    HDC Get() const { return Paint.hdc; }

  private:
    const HWND Window;
    PAINTSTRUCT Paint;
};

// An object selected into a device context for as long as this lives.
class TSelection
{
  public:
    TSelection(HDC DC, HGDIOBJ Object) : DC(DC), Previous(SelectObject(DC, Object)) {}
    ~TSelection() { SelectObject(DC, Previous); }
    TSelection(const TSelection &) = delete;
    TSelection &operator=(const TSelection &) = delete;

  private:
    const HDC DC;
    const HGDIOBJ Previous;
};
