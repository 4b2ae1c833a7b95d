#pragma once

// The picture buffer: holds one picture, reads and writes picture files, and runs the image
// operations of the processing panel on the picture it holds.

#include "platform/forms/types.h"
#include "platform/gdi/gdi.h"
#include "platform/picbuf/picture_file.h"

#include <functional>
#include <memory>
#include <string>

namespace picbuf {

// Every failing load, store or operation throws this, with a classic error number (53 file not
// found, 75 file access, 380 invalid property value, 481 invalid picture, 5 invalid call) and a
// text that says what went wrong. Callers may catch it as forms::Error.
class Error : public forms::Error {
public:
    using forms::Error::Error;
};

// ImageFormat codes.
enum ImageFormatCode : int {
    ImageFormatByExtension = 0,
    ImageFormatTiff = 1,
    ImageFormatTarga = 2,
    ImageFormatBmp = 3,
    ImageFormatGif = 4, // read only
    ImageFormatDib = 5,
    ImageFormatPcx = 6,
    ImageFormatJpeg = 7,
    ImageFormatFif = 9, // neither read nor written here
    ImageFormatPng = 10,
};

// Largest picture that Load decodes.
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 8192LL * 6144LL;

// JPEG quality of a store while WriteCompression is 0.
constexpr int kDefaultJpegQuality = 65;

class PictureBuffer {
public:
    PictureBuffer();
    ~PictureBuffer();
    PictureBuffer(const PictureBuffer&) = delete;
    PictureBuffer& operator=(const PictureBuffer&) = delete;

    // Raised synchronously inside every call that changes the picture (a put, Load and each
    // operation), after the change; the handler may use this buffer again.
    std::function<void()> PictureChanged;

    // A new bitmap holding a copy of the picture; the caller owns it (gdi::DeleteObject).
    // 0 while the buffer holds no picture.
    gdi::HBITMAP Picture() const;
    // Copies the bitmap's pixels into the buffer; 0 empties it. Throws for an unknown handle.
    void setPicture(gdi::HBITMAP bitmap);
    // Takes the picture of another buffer, as a put of its Picture() would.
    void setPicture(const PictureBuffer& source);

    bool HasPicture() const;
    int Width() const; // pixels; 0 when empty
    int Height() const;
    // What the picture's colours are: 0 no picture, 1 colour, 2 grey (every pixel grey). The
    // library turns a stored picture grey when this reads 2 or more, so a colour picture is
    // stored as it is.
    int ColourType() const;

    const std::string& Filename() const;
    void setFilename(const std::string& path);

    // One of ImageFormatCode; other values are refused.
    int ImageFormat() const;
    void setImageFormat(int code);

    // JPEG quality of the next store, 1 to 99. 0 means none chosen (stored as kDefaultJpegQuality);
    // values beyond 1 to 99 read back as set and are stored as the nearest of the two.
    int WriteCompression() const;
    void setWriteCompression(int quality);

    // Reads the file Filename into the buffer, no larger than needed (NeededSize; 0 x 0 the whole
    // picture). Accepts only regular files in a known picture format within the size caps; on
    // failure the buffer keeps its picture.
    void Load(NeededSize needed = {});
    // Writes the picture to Filename in ImageFormat (0 = by the file's extension, BMP when it
    // names no known type). The file is replaced whole or not at all.
    void Store();

    // The operations, each in place on the current picture. The noise filter is a 3 x 3 median.
    void Grey();
    void Negative();
    void Sharpen();
    void Soften();
    void NoiseFilter();
    // contrast and brightness from 0 to 1; 0.5 leaves the picture as it is.
    void ContrastBrightness(double contrast, double brightness);
    // gamma from 1 to 10; 5 leaves the picture as it is, higher is lighter.
    void Gamma(double gamma);

private:
    void changed();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace picbuf
