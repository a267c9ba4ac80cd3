"""A thin ctypes binding to libfluidsynth (Debian: libfluidsynth3) for rendering
scores offline, sample-exactly, with no player thread and no audio driver.

Events are applied between render calls, so timing is exact to the sample and
the output does not depend on machine load. Output is stereo float32 at the
settings' sample rate.
"""

import ctypes
import ctypes.util

import numpy as np

_LIB = None


def _library():
    global _LIB
    if _LIB is not None:
        return _LIB
    name = ctypes.util.find_library("fluidsynth") or "libfluidsynth.so.3"
    try:
        lib = ctypes.CDLL(name)
    except OSError as err:
        raise RuntimeError(
            "libfluidsynth not found (%s): install the Debian package libfluidsynth3" % err
        )
    vp, cp, ci, cd = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_double
    signatures = {
        "new_fluid_settings": (vp, []),
        "delete_fluid_settings": (None, [vp]),
        "fluid_settings_setnum": (ci, [vp, cp, cd]),
        "fluid_settings_setint": (ci, [vp, cp, ci]),
        "new_fluid_synth": (vp, [vp]),
        "delete_fluid_synth": (None, [vp]),
        "fluid_synth_sfload": (ci, [vp, cp, ci]),
        "fluid_synth_program_change": (ci, [vp, ci, ci]),
        "fluid_synth_noteon": (ci, [vp, ci, ci, ci]),
        "fluid_synth_noteoff": (ci, [vp, ci, ci]),
        "fluid_synth_cc": (ci, [vp, ci, ci, ci]),
        "fluid_synth_pitch_bend": (ci, [vp, ci, ci]),
        "fluid_synth_write_float": (ci, [vp, ci, vp, ci, ci, vp, ci, ci]),
        "fluid_set_log_function": (vp, [ci, vp, vp]),
    }
    for fn, (res, args) in signatures.items():
        f = getattr(lib, fn)
        f.restype = res
        f.argtypes = args
    # Silence everything below errors: the soundfont's harmless warnings would
    # otherwise land in every build log.
    for level in (2, 3, 4):  # FLUID_WARN, FLUID_INFO, FLUID_DBG
        lib.fluid_set_log_function(level, None, None)
    _LIB = lib
    return lib


class Synth:
    """One synthesizer with one soundfont loaded. Channel 9 is the GM drum kit."""

    def __init__(self, soundfont, rate, reverb=(0.6, 0.4, 0.8, 0.5), chorus=False):
        lib = _library()
        self.lib = lib
        self.rate = rate
        self.settings = lib.new_fluid_settings()
        s = self.settings
        lib.fluid_settings_setnum(s, b"synth.sample-rate", float(rate))
        lib.fluid_settings_setnum(s, b"synth.gain", 0.4)
        lib.fluid_settings_setint(s, b"synth.polyphony", 128)
        lib.fluid_settings_setint(s, b"synth.cpu-cores", 1)  # no worker threads
        lib.fluid_settings_setint(s, b"synth.threadsafe-api", 0)
        lib.fluid_settings_setint(s, b"synth.chorus.active", 1 if chorus else 0)
        lib.fluid_settings_setint(s, b"synth.reverb.active", 1 if reverb else 0)
        if reverb:
            room, damp, width, level = reverb
            lib.fluid_settings_setnum(s, b"synth.reverb.room-size", room)
            lib.fluid_settings_setnum(s, b"synth.reverb.damp", damp)
            lib.fluid_settings_setnum(s, b"synth.reverb.width", width)
            lib.fluid_settings_setnum(s, b"synth.reverb.level", level)
        self.synth = lib.new_fluid_synth(s)
        if not self.synth:
            raise RuntimeError("fluidsynth: cannot create a synthesizer")
        if lib.fluid_synth_sfload(self.synth, soundfont.encode(), 1) < 0:
            raise RuntimeError("fluidsynth: cannot load soundfont %s" % soundfont)

    def close(self):
        if self.synth:
            self.lib.delete_fluid_synth(self.synth)
            self.lib.delete_fluid_settings(self.settings)
            self.synth = None

    def program(self, chan, prog):
        self.lib.fluid_synth_program_change(self.synth, chan, prog)

    def cc(self, chan, num, val):
        self.lib.fluid_synth_cc(self.synth, chan, num, int(val))

    def noteon(self, chan, key, vel):
        self.lib.fluid_synth_noteon(self.synth, chan, int(key), int(vel))

    def noteoff(self, chan, key):
        self.lib.fluid_synth_noteoff(self.synth, chan, int(key))

    def bend(self, chan, val):
        self.lib.fluid_synth_pitch_bend(self.synth, chan, int(val))

    def render_into(self, left, right, start, count):
        """Renders count frames into left/right (float32 arrays) from start."""
        block = 4096  # fluidsynth handles any length, but small blocks keep the stack modest
        pos = start
        end = start + count
        while pos < end:
            n = min(block, end - pos)
            self.lib.fluid_synth_write_float(
                self.synth,
                n,
                left.ctypes.data + pos * 4,
                0,
                1,
                right.ctypes.data + pos * 4,
                0,
                1,
            )
            pos += n


def render(events, frames, soundfont, rate, reverb=(0.6, 0.4, 0.8, 0.5)):
    """Renders events [(frame, kind, chan, a, b)] into a (left, right) float32 pair.

    kind is "on" (key, velocity), "off" (key), "cc" (number, value),
    "prog" (program) or "bend" (value 0..16383). Events at or past frames are dropped.
    """
    synth = Synth(soundfont, rate, reverb)
    left = np.zeros(frames, dtype=np.float32)
    right = np.zeros(frames, dtype=np.float32)
    order = {"prog": 0, "cc": 1, "bend": 2, "off": 3, "on": 4}
    # Offs before ons at equal times, so a repeated key restarts instead of being cut.
    events = sorted(events, key=lambda e: (e[0], order[e[1]], e[2], e[3]))
    pos = 0
    try:
        for frame, kind, chan, a, b in events:
            if frame >= frames:
                break
            if frame > pos:
                synth.render_into(left, right, pos, frame - pos)
                pos = frame
            if kind == "on":
                synth.noteon(chan, a, b)
            elif kind == "off":
                synth.noteoff(chan, a)
            elif kind == "cc":
                synth.cc(chan, a, b)
            elif kind == "prog":
                synth.program(chan, a)
            elif kind == "bend":
                synth.bend(chan, a)
        if pos < frames:
            synth.render_into(left, right, pos, frames - pos)
    finally:
        synth.close()
    return left, right
