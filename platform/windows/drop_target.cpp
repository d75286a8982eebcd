/*
 * Takes files dropped on a window and hands them to a callback. AcceptDrops starts OLE on the
 * calling thread, registers a reference-counted target for the window and gives up its own
 * reference, so that OLE's reference alone keeps the target alive. A drag over the window is
 * answered as a copy; the drop itself reads the file list, converts the point and the key state,
 * and calls the handler before it returns.
 */
#include "platform/windows/detail/drop_target.h"

#include <utility>

#include "platform/windows/detail/dropped_files.h"

namespace forms_detail {

namespace {

class DropTarget final : public IDropTarget {
  public:
    DropTarget(HWND hwnd, DropHandler handler) : hwnd_(hwnd), handler_(std::move(handler)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IDropTarget) {
            *object = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local because refs_ no longer exists once the object has deleted itself.
        const LONG refs = InterlockedDecrement(&refs_);
        if (refs == 0) {
            delete this;
        }
        return ULONG(refs);
    }

    // Manual mode: every drop is taken, what it holds is the program's to judge.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL screen,
                                   DWORD* effect) override {
        *effect = DROPEFFECT_COPY;
        // Stays empty when the source offers no file list. The handler is called all the same and
        // can tell that case by it.
        std::optional<std::vector<std::filesystem::path>> files;
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (data && SUCCEEDED(data->GetData(&format, &medium))) {
            files = DroppedFiles(medium.hGlobal);
            // After GetData the medium belongs to the receiver. The paths are copied out by now,
            // and hGlobal must not be used past this line.
            ReleaseStgMedium(&medium);
        }
        POINT at{screen.x, screen.y};
        // OLE gives screen pixels: with the client area's corner at 300, 200, a drop at 310, 250
        // reaches the handler as 10, 50.
        ScreenToClient(hwnd_, &at);
        const int buttons = (keys & MK_LBUTTON ? vbLeftButton : 0) |
                            (keys & MK_RBUTTON ? vbRightButton : 0) |
                            (keys & MK_MBUTTON ? vbMiddleButton : 0);
        const int shift = (keys & MK_SHIFT ? vbShiftMask : 0) |
                          (keys & MK_CONTROL ? vbCtrlMask : 0) | (keys & MK_ALT ? vbAltMask : 0);
        handler_(files, at, buttons, shift);
        return S_OK;
    }

  private:
    ~DropTarget() = default;
    LONG refs_ = 1;
    HWND hwnd_;
    DropHandler handler_;
};

}  // namespace

IDropTarget* NewDropTarget(HWND hwnd, DropHandler handler) {
    return new DropTarget(hwnd, std::move(handler));
}

bool AcceptDrops(HWND hwnd, DropHandler handler) {
    // OLE on this thread for as long as the program runs; a second call only counts.
    if (FAILED(OleInitialize(nullptr))) {
        return false;
    }
    IDropTarget* target = NewDropTarget(hwnd, std::move(handler));
    const bool registered = SUCCEEDED(RegisterDragDrop(hwnd, target));  // it holds the target
    // When the registration failed, this is the last reference and deletes the target together
    // with the handler.
    target->Release();
    return registered;
}

}  // namespace forms_detail
