// The toolkit calls that the system makes, by their names, on the model of
// model.h (a unit that reads the model itself includes model.h). Every text
// given to the toolkit has its trailing blanks trimmed.
// Arguments that the system passes by reference and the toolkit only reads are
// taken by value here.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/events.h"

// ---- start, main window, status bar, files ----------------------------------
void WinKitStart();
// style, x, y, width, height (toolkit window units; -1: the toolkit's default),
// menu resource id, caption.
void WindowOpen2(int style, int x, int y, int width, int height, int menu, const std::string& caption);
void WinSetOption(int option, int value);
void WinBeepSwitch(const std::string& on_off);
// widths of the parts (the last -1 takes the rest)
void WinStatusBarParts(const std::vector<int>& widths);
void WinStatusBarText(const std::string& text, int part);
// Size of a file named by its system name ("D:\qovPROJ\a.txt"), -1 when missing.
long long WinFileInfo(const std::string& name);
// Creates one folder; false when it cannot (the system's report of it is the
// shell's).
bool WinDirCreate(const std::string& name);
void WinGetMessage(int& evtype, qov::tk::EventRecord& evrec);
void WinKitEnd();
// WMenuSetState(identifier, 1, 0 greyed / 1 enabled): commands and popups alike.
void WMenuSetState(int id, int item, int state);
void WinDate(int& year, int& month, int& day);
void WinPause(int centiseconds);
// WinInfo(4): the answer of the last message box (1 Yes, 2 No).
int WinInfo(int item);

// ---- dialogs -----------------------------------------------------------------
// Loading a dialog that is still loaded only makes it current again.
void WDialogLoad(int id);
void WDialogSelect(int id);
void WDialogTitle(const std::string& title);
// (-1, h): keep the width, set the height; controls outside it are hidden.
void WDialogSize(int width, int height);
// x -1 centres horizontally; positions on the 0-9999 scale; mode 2 modeless.
void WDialogShow(int x, int y, int focus, int mode);
void WDialogHide();
void WDialogUnload();
// 0 disabled, 1 enabled, 2 read-only, 3 disabled and hidden.
void WDialogFieldState(int field, int state);

void WDialogPutString(int field, const std::string& text);
void WDialogGetString(int field, std::string& text);
void WDialogPutInteger(int field, int value);
void WDialogGetInteger(int field, int& value);
// A real is shown in `format` ("(F12.3)"), or the field's own display format.
void WDialogPutReal(int field, float value, const std::string& format = "");
// A real field's value is its text rounded to the field's display format
// (rounded_text, model.h); the field then shows that text.
void WDialogGetReal(int field, float& value);
// The same value, the text left as typed: for a preview that draws while the
// user is still typing.
void WDialogPeekReal(int field, float& value);
void WDialogPutCheckBox(int field, int state);
void WDialogGetCheckBox(int field, int& state);
// Selects this radio button of its group.
void WDialogPutRadioButton(int field);
// 1-based index of the selected button of the group that `field` belongs to.
void WDialogGetRadioButton(int field, int& index);
// Fills a combo box with `count` items and selects item `selected` (1-based).
void WDialogPutMenu(int field, const std::vector<std::string>& items, int count, int selected);
// Same, from one text of `count` items of `width` columns each.
void WDialogPutMenu(int field, std::string_view list, int width, int count, int selected);
void WDialogGetMenu(int field, int& selected);
void WDialogGetMenu(int field, int& selected, std::string& item_text);

// ---- message boxes, editor window, child windows -----------------------------
// buttons 0 OK, 3 Yes/No; icon 2 question, 3 exclamation; default button 1 or 2.
void WMessageBox(int buttons, int icon, int default_button, const std::string& message,
                 const std::string& title);
void WEditPutTextPart(const std::string& text);
// Opens a child window of the main window; its handle is returned in `handle`.
void WindowOpenChild2(int& handle, int options, const std::string& title);
// Shows a file's text (read-only) in the current child window.
void WEditFile(const std::string& name, int mode, int p3, int p4, int p5);
void WindowCloseChild(int handle);

// ---- graphics ------------------------------------------------------------------
// kind 1: the main window; kind 3: picture `field` of the current dialog.
void IGrSelect(int kind, int field = 0);
void IGrUnits(float x1, float y1, float x2, float y2);
void WinGrAreaFrac(float x1, float y1, float x2, float y2);
void IGrColourN(int colour);
// Colour by name, as the palette holds it: "White" is colour 0 (the
// background), "Black" colour 1; case and trailing blanks do not matter. A name
// the palette does not hold leaves the colour as it is.
void IGrColour(const std::string& name);
// family and style may be absent to change only the size.
void WGrTextFont(std::optional<int> family, std::optional<int> style, float width, float height);
void WinGrTextSize(float fx, float fy);
void WinGrPenOptions(int width);
void WinGrFillStyle(int style, int density, int direction);
void WinGrLineStyle(int style);
void WinGrLine(float x1, float y1, float x2, float y2);
void IGrRectangle(float x1, float y1, float x2, float y2);
void WinGrCircle(float x, float y, float radius);
void WinGrPolygon(const float* x, const float* y, int n);
void IGrArc(float x, float y, float radius, float start, float sweep);
// The current position of the drawing target's user units; no other call
// moves it.
void WinGrSetPosition(float x, float y);
// The arc of IGrArc about the current position.
void IGrArcRel(float radius, float start, float sweep);
void WinGrArrow(float x1, float y1, float x2, float y2, int kind);
void WinGrTextOrient(int hjust, float angle, int option, int vjust);
void WinGrText(float x, float y, const std::string& text);
void WinGrTextAt(float x, float y, const std::string& text);
void WinGrInteger(float x, float y, int value, int digits);
// Clears the current drawing target.
void WinGrFlush();
// The current drawing target's width and height in pixels: a picture at its
// size in the dialog, the main window 600 x 400.
void WinGrTargetSize(float& width, float& height);
