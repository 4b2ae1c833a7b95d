#ifndef HALVEXCORE_H
#define HALVEXCORE_H

/* The SSTV engine's C interface. Handles, numbers and colours (0x00BBGGRR) are 32-bit integers;
   texts come back as pointers to engine-owned zero-terminated text, valid until the next call
   of the same function; rectangles go by pointer. One engine per process. Every argument is
   checked: an unknown handle, an empty or reversed rectangle or a value out of range does
   nothing; the call then returns 0 (the option words: the value still in force). */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HVX_API __attribute__((visibility("default")))

typedef struct HvxRect {
    int32_t left, top, right, bottom;
} HvxRect;

/* Status word of hvxDoJob. */
#define HVX_STATUS_RX_REDRAWN 0x01 /* RX and sync pictures redrawn */
#define HVX_STATUS_RECEIVING 0x02
#define HVX_STATUS_RX_STARTED 0x04 /* an RX mode was detected: a reception has started */
#define HVX_STATUS_SENDING 0x08    /* a picture or a tone */
#define HVX_STATUS_FSKID 0x10      /* an FSK identification was received */
#define HVX_STATUS_TUNING 0x20     /* spectrum and waterfall redrawn */
/* A reception ended in this job. The RX picture and hvxGetPos(0) still hold it: a new reception
   starts in a later job, so a caller keeps the old one before it clears the picture. */
#define HVX_STATUS_RX_ENDED 0x40
/* Something happened that the operator must be told: hvxGetReport says what. */
#define HVX_STATUS_REPORT 0x80

/* TX control word. */
#define HVX_TX_FSKID 0x1
#define HVX_TX_CWID 0x2
#define HVX_TX_LOOPBACK_INTERNAL 0x10000
#define HVX_TX_LOOPBACK_EXTERNAL 0x20000

/* RX control word: eight flags, then fields of two bits each. */
#define HVX_RX_FSKID 0x1 /* FSK identification received */
#define HVX_RX_AFC 0x2
#define HVX_RX_LMS 0x4 /* LMS filtering, of the kind hvxSetLMS chooses */
#define HVX_RX_AUTO_RESTART 0x8
#define HVX_RX_AUTO_STOP 0x10
#define HVX_RX_AUTO_RESYNC 0x20
#define HVX_RX_AUTO_SLANT 0x40
#define HVX_RX_AUTO_CLEAR 0x80
#define HVX_RX_SYNC_LEVEL_MASK 0x30000 /* 0 plain sync */
#define HVX_RX_SYNC_LEVEL_1 0x10000
#define HVX_RX_SYNC_LEVEL_2 0x20000
#define HVX_RX_BUFFER_MASK 0x300000 /* 0 no buffer */
#define HVX_RX_BUFFER_RAM 0x100000
#define HVX_RX_BUFFER_FILE 0x200000
#define HVX_RX_DEMOD_MASK 0x3000000 /* 0 PLL */
#define HVX_RX_DEMOD_ZERO_CROSSING 0x1000000
#define HVX_RX_DEMOD_HILBERT 0x2000000
#define HVX_RX_FILTER_MASK 0x30000000 /* a number: 0 off, 1 broad, 2 sharp, 3 very sharp */
#define HVX_RX_FILTER_SHIFT 28
#define HVX_RX_FILTER_BROAD 0x10000000
#define HVX_RX_FILTER_SHARP 0x20000000
#define HVX_RX_FILTER_VERY_SHARP 0x30000000

/* Tune control word: bits 4-5 choose what the spectrum display shows. */
#define HVX_TUNE_SPECTRUM_MASK 0x30
#define HVX_TUNE_SPECTRUM_OFF 0x00
#define HVX_TUNE_SPECTRUM_FFT 0x10
#define HVX_TUNE_SPECTRUM_FM 0x20

/* Life cycle. hvxCreate makes the engine (again) for a window; hvxStart starts its clock and
   audio; hvxDelete stops it and keeps its settings. */
HVX_API int32_t hvxCreate(int32_t window, int32_t reserved);
HVX_API int32_t hvxStart(void);
HVX_API int32_t hvxDelete(void);

/* Copies text into buffer (size bytes, always terminated); returns the characters copied. */
HVX_API int32_t hvxStrCopy(char* buffer, int32_t size, const char* text);
HVX_API const char* hvxGetVersion(void);

/* Modes, numbered from 0 without gaps; "" and 0 for a number without a mode. Sizes: width in
   the low, height in the high 16 bits; the length is the picture's time in ms. */
HVX_API const char* hvxGetModeName(int32_t mode);
HVX_API int32_t hvxGetMode(int32_t reserved);
HVX_API int32_t hvxGetImageSize(int32_t mode);
HVX_API int32_t hvxGetModeSize(int32_t mode);
HVX_API int32_t hvxGetModeLength(int32_t mode);

/* Option words: each returns the value in force; -1 only reads. */
HVX_API int32_t hvxSetRxControl(int32_t word);
HVX_API int32_t hvxSetTxControl(int32_t word);
HVX_API int32_t hvxSetLMS(int32_t mode);
HVX_API int32_t hvxSetTuneControl(int32_t word);
HVX_API int32_t hvxSetNotch(int32_t hz); /* 0 off, -1 reads; returns the notch in force, 0 when off */
HVX_API int32_t hvxSetSpecRange(int32_t lowHz, int32_t spanHz);

/* The engine's working pictures. */
HVX_API int32_t hvxSetBitmap(int32_t rx, int32_t sync, int32_t tx);
HVX_API int32_t hvxSetTuneBitmap(int32_t spectrum, int32_t waterfall, int32_t level);

/* Engine pictures are bitmaps of the platform's raster layer: any bitmap handle is accepted as
   a source, and every draw is done when the call returns. A null source rectangle means the
   whole source, a null destination rectangle the whole destination. mode is reserved: pass
   HVX_DRAW_MODE. */
#define HVX_DRAW_MODE 4
HVX_API int32_t hvxCreateDIB(int32_t width, int32_t height);
HVX_API int32_t hvxDeleteDIB(int32_t dib);
HVX_API int32_t hvxFillDIB(int32_t dib, int32_t colour);
HVX_API int32_t hvxGetClearColor(void);
HVX_API int32_t hvxGetDIBSize(HvxRect* size, int32_t dib);
HVX_API int32_t hvxCopyDIB(int32_t dib);
HVX_API int32_t hvxPasteDIB(void);
HVX_API int32_t hvxDrawDIBbmp(int32_t dib, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t mode);
HVX_API int32_t hvxDrawDIBdc(int32_t dc, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t mode);
HVX_API int32_t hvxDrawDIBwnd(int32_t window, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t mode);
/* Unscaled, leaving the destination where the source has the transparent colour; -1 takes the
   source's top left pixel as the transparent colour. */
HVX_API int32_t hvxDrawTransDIBdc(int32_t dc, int32_t x, int32_t y, int32_t source, int32_t transparent);
HVX_API int32_t hvxDrawTransDIBbmp(int32_t dib, int32_t x, int32_t y, int32_t source, int32_t transparent);

/* Transmission: a picture of the TX picture in a mode, or a tone of 1 to 2700 Hz, until
   hvxSendStop. */
HVX_API int32_t hvxSendPic(int32_t mode);
HVX_API int32_t hvxSendTone(int32_t hz);
HVX_API int32_t hvxSendStop(void);

/* Reception. */
HVX_API int32_t hvxStartScan(int32_t mode);
HVX_API int32_t hvxStopScan(int32_t how);
HVX_API int32_t hvxReSync(void);
HVX_API int32_t hvxCorrectSlant(void);

/* One step of work: moves the audio due since the last call, transmits, receives and redraws. */
HVX_API int32_t hvxDoJob(int32_t reserved);
/* 0 lines received; 1 lines generated; 2 lines already played out by the sound card. */
HVX_API int32_t hvxGetPos(int32_t which);

HVX_API const char* hvxGetFSKID(void);
HVX_API const char* hvxSetFSKID(const char* call); /* null only reads */

/* 0 the sample rate, 1 the TX clock correction, 2 the RX clock: all in 1/100 Hz. */
HVX_API int32_t hvxGetSampleFreq(int32_t which);

/* Why the engine is not on the sound device chosen in its settings (or by HALVEXCORE_AUDIO, else
   the default sound card) but on its loopback device, which hears what it sends and never the
   radio; "" while it is on that device, and when nothing was chosen on a machine without any
   sound device. The programs tell the operator once the engine has started. */
HVX_API const char* hvxGetSoundProblem(void);

/* What the operator must be told once, in words, as it happens: a transmission that could not be
   keyed ("Cannot key the transmitter: /dev/ttyUSB0 is busy"; nothing is then sent), a sound device
   lost or back again. One report a call, oldest first; "" when none is waiting. */
HVX_API const char* hvxGetReport(void);

/* The engine's settings dialog: nonzero when the operator accepted it. */
HVX_API int32_t hvxOption(void);
HVX_API int32_t hvxSetOptionTitle(const char* title);

#ifdef __cplusplus
}
#endif

#endif
