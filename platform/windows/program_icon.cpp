// The program icon: the executable's icon resource 1, else the pictures the program gave, else
// the system's.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/windows/detail/registry.h"

namespace {

// The encoded files as given, copied so that the caller's buffers need not outlive the call.
std::vector<std::vector<unsigned char>>& Pictures() {
    static std::vector<std::vector<unsigned char>> pictures;
    return pictures;
}

// Icons already made, by side in pixels.
std::map<int, HICON>& Made() {
    static std::map<int, HICON> icons;
    return icons;
}

uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The image in a picture nearest the size: a PNG is one image (its width in its header), an ICO
// file a directory of them.
struct Image {
    // Points into the bytes held by Pictures(), so an Image is good only until that list changes.
    const unsigned char* data = nullptr;
    DWORD size = 0;
    int side = 0;
};

// Appends what it finds to images, and nothing for bytes that are neither format.
void ImagesOf(const std::vector<unsigned char>& bytes, std::vector<Image>& images) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    // The width sits at bytes 16 to 19 of a PNG, so 24 bytes cover it and the height.
    if (bytes.size() >= 24 && std::equal(png, png + 4, bytes.begin())) {
        images.push_back({bytes.data(), DWORD(bytes.size()), int(BigEndian(&bytes[16]))});
        return;
    }
    if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) {
        return;
    }
    const size_t count = size_t(bytes[4] | bytes[5] << 8);
    // The directory is a 6-byte header and 16 bytes an entry. The count is not relied on alone: 38
    // bytes hold at most 2 entries, whatever it says.
    for (size_t i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const unsigned char* entry = &bytes[6 + 16 * i];
        const uint32_t length =
            uint32_t(entry[8] | entry[9] << 8 | entry[10] << 16) | uint32_t(entry[11]) << 24;
        const uint32_t offset =
            uint32_t(entry[12] | entry[13] << 8 | entry[14] << 16) | uint32_t(entry[15]) << 24;
        // Subtracting after the first test keeps the sum of offset and length from wrapping round.
        if (offset <= bytes.size() && length <= bytes.size() - offset) {
            // A width byte of 0 means 256, which does not fit in a byte.
            images.push_back({&bytes[offset], DWORD(length), entry[0] == 0 ? 256 : entry[0]});
        }
    }
}

HICON FromPictures(int size) {
    std::vector<Image> images;
    for (const std::vector<unsigned char>& picture : Pictures()) {
        ImagesOf(picture, images);
    }
    const Image* best = nullptr;
    for (const Image& image : images) {
        // The smallest at least as large, else the largest: drawn smaller rather than larger.
        if (!best || (best->side < size ? image.side > best->side
                                        : image.side >= size && image.side < best->side)) {
            best = &image;
        }
    }
    if (!best) {
        return nullptr;
    }
    return CreateIconFromResourceEx(const_cast<BYTE*>(best->data), best->size, TRUE, 0x00030000,
                                    size, size, LR_DEFAULTCOLOR);
}

}  // namespace

namespace forms_detail {

HICON ProgramIconHandle(int size) {
    // A new size starts as a null entry that the steps below fill through the reference. If all of
    // them fail it stays null, and the next call tries again.
    HICON& icon = Made()[size];
    if (!icon) {
        icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                             IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    }
    if (!icon) {
        icon = FromPictures(size);
    }
    if (!icon) {
        icon = LoadIconW(nullptr, IDI_APPLICATION);
    }
    return icon;
}

}  // namespace forms_detail

void SetProgramIcon(const unsigned char* data, unsigned long size) {
    // Replaces all earlier pictures, whereas AddProgramIconSize adds to them.
    Pictures() = {std::vector<unsigned char>(data, data + size)};
    // Forgets the handles so that the next request chooses again. They are not destroyed, so a
    // window holding one can go on drawing it.
    Made().clear();
}

void AddProgramIconSize(const unsigned char* data, unsigned long size) {
    Pictures().emplace_back(data, data + size);
    Made().clear();
}
