"""A small hand vacuum: its motor's purr, the fan's soft whine and the rush of air, at one
motor speed for the loop, and spinning up or down for the start and stop sounds."""
import numpy as np

import bodies
import dsp

MOTOR_HZ = 150.0
HUM = [1.0, 0.7, 0.5, 0.3, 0.22, 0.15, 0.1, 0.06]  # motor harmonics
WHINE_RATIO = 12.6  # fan blades passing, relative to the motor
WHINE_LEVEL = 0.07
AIR_LEVEL = 1.0
HUM_LEVEL = 0.45


def _air(rng, n, circular):
    return dsp.spectral(rng.standard_normal(n),
                        lambda f: dsp.highpass(f, 120, 2) * dsp.bell(f, 700, 0.7, 6)
                        * dsp.lowpass(f, 3200, 2), circular)


def _unit(x):
    return x / (np.std(x) + 1e-12)


def _motor(phase, whine_phase, speed):
    hum = sum(a * np.sin(k * phase) for k, a in enumerate(HUM, start=1))
    return HUM_LEVEL * _unit(hum) * speed + WHINE_LEVEL * np.sin(whine_phase) * speed ** 3 * np.sqrt(2)


def loop(rng, variant, _):
    n = dsp.samples(4.0)
    f0 = dsp.periodic_freq(MOTOR_HZ, n)
    wobble = 0.004 * dsp.slow_noise(rng, n, 6, 0.5)
    wobble -= np.mean(wobble)
    phase = dsp.phase_of(f0 * (1 + wobble))
    fw = dsp.periodic_freq(MOTOR_HZ * WHINE_RATIO, n)
    whine_phase = dsp.phase_of(fw * (1 + wobble))
    air = _unit(_air(rng, n, True)) * (1 + 0.08 * dsp.slow_noise(rng, n, 3, 0.3))
    return AIR_LEVEL * air + _motor(phase, whine_phase, np.ones(n))


def _run(rng, speed):
    """The motor following a speed curve (0..1 of full speed), air rising with its square."""
    n = len(speed)
    phase = dsp.phase_of(MOTOR_HZ * speed)
    whine_phase = dsp.phase_of(MOTOR_HZ * WHINE_RATIO * speed)
    air = _unit(_air(rng, n, False))

    def follow(t, f):
        s = np.interp(t, dsp.times(n), speed)[:, None]
        return dsp.lowpass(f[None, :], 400 + 2800 * s, 2)

    air = dsp.stft_filter(air, follow, n_fft=1024, hop=256) * speed ** 2
    return AIR_LEVEL * air + _motor(phase, whine_phase, speed)


def _switch(rng):
    return bodies.strike(rng, "hard", 0.5, f_scale=1.2)


def start(rng, variant, _):
    n = dsp.samples(0.75)
    t = dsp.times(n)
    speed = 1.0 - np.exp(-t / 0.16)
    run = _run(rng, speed) * np.clip((0.75 - t) / 0.3, 0, 1) ** 1.5
    run *= 0.6 / (np.max(np.abs(run)) + 1e-12)
    return dsp.fade(bodies.mix([(0, _switch(rng)), (0.01, run)]), 0.0005, 0.03)


def stop(rng, variant, _):
    n = dsp.samples(1.1)
    t = dsp.times(n)
    speed = np.exp(-t / 0.32)
    run = _run(rng, speed) * np.clip(1 - t / 1.1, 0, 1)
    run *= 0.6 / (np.max(np.abs(run)) + 1e-12)
    run = dsp.fade(run, 0.02, 0.05)
    return bodies.mix([(0, _switch(rng)), (0.0, run)])
