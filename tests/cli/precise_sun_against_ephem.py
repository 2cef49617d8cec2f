#!/usr/bin/env python3
"""kavintor-cli sun --model precise against PyEphem, an independent ephemeris.

For each place and time both are asked for the topocentric direction of the sun without
refraction (pressure 0), with the same Delta T (PyEphem's own, passed on with --delta-t); the
angle between the two directions must stay under 0.001 degrees.

usage: precise_sun_against_ephem.py PATH/TO/kavintor-cli
"""
import datetime
import json
import math
import subprocess
import sys

import ephem

TOLERANCE_DEG = 0.001

# (label, UT date-time, latitude (north +), longitude (east +), height m)
CASES = [
    ("Golden, the worked example", "2003-10-17 19:30:30", 39.742476, -105.1786, 1830.14),
    ("Quito, equinox noon", "2024-03-20 17:10:00", -0.1807, -78.4678, 2850),
    ("Singapore, morning", "2021-08-09 01:00:00", 1.3521, 103.8198, 15),
    ("Sydney, summer evening", "2023-12-22 08:30:00", -33.8688, 151.2093, 58),
    ("Melbourne, winter noon", "2022-06-21 02:15:00", -37.8136, 144.9631, 31),
    ("Cape Town, autumn", "2019-04-15 10:00:00", -33.9249, 18.4241, 0),
    ("Buenos Aires, spring", "2030-10-01 14:45:00", -34.6037, -58.3816, 25),
    ("Ushuaia, midsummer", "2025-12-21 20:00:00", -54.8019, -68.303, 20),
    ("McMurdo, polar day", "2024-12-10 03:00:00", -77.846, 166.676, 10),
    ("South Pole", "2020-01-05 12:00:00", -90.0, 0.0, 2835),
    ("North Pole", "2018-06-30 06:00:00", 90.0, 0.0, 0),
    ("Longyearbyen, midnight sun", "2016-06-21 22:00:00", 78.2232, 15.6267, 5),
    ("Tromso, low winter sun", "2027-02-10 10:30:00", 69.6492, 18.9553, 10),
    ("Reykjavik, summer", "2012-07-01 23:45:00", 64.1466, -21.9426, 20),
    ("Helsinki, equinox", "2026-09-23 09:00:00", 60.1699, 24.9384, 10),
    ("London, winter", "1995-12-21 12:00:00", 51.5074, -0.1278, 11),
    ("Greenwich, 1900", "1900-03-01 10:00:00", 51.4769, 0.0005, 46),
    ("Washington, 2100", "2100-07-04 16:00:00", 38.9072, -77.0369, 30),
    ("Tokyo, morning", "2040-05-05 23:30:00", 35.6762, 139.6503, 40),
    ("Suva, east of the date line", "2024-02-29 22:00:00", -18.1248, 178.4501, 5),
    ("Apia, west of the date line", "2011-12-29 21:00:00", -13.8333, -171.7667, 2),
    ("Kiritimati, far west of Greenwich", "2015-01-01 00:30:00", 1.8721, -157.4278, 3),
    ("Chatham Islands", "2008-11-11 02:00:00", -43.95, -176.56, 50),
    ("Denver, high", "1990-08-15 21:00:00", 39.7392, -104.9903, 1609),
    ("Everest, thin air", "2001-05-20 04:00:00", 27.9881, 86.925, 8848),
    ("Dead Sea, below sea level", "2035-01-20 09:00:00", 31.5, 35.5, -430),
    ("Mumbai, near the zenith", "2023-05-16 07:05:00", 19.076, 72.8777, 14),
]


def ephem_direction(when, lat, lon, height):
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = height
    observer.pressure = 0
    observer.date = ephem.Date(when)
    sun = ephem.Sun(observer)
    return math.degrees(sun.alt), math.degrees(sun.az), ephem.delta_t(observer.date)


def kavintor_direction(cli, when, lat, lon, height, delta_t):
    # A site record keeps one "E or W" for the longitude and for the reference longitude (0 to
    # 180), so the clock's zone is the whole hour nearest the longitude, on its side of Greenwich.
    zone = round(lon / 15)
    local = when + datetime.timedelta(hours=zone)
    args = [
        cli, "sun", "--model", "precise",
        "--lat", repr(abs(lat)), "--ns", "S" if lat < 0 else "N",
        "--lon", repr(abs(lon)), "--ew", "W" if lon < 0 else "E",
        "--ref", repr(abs(zone * 15)),
        "--date", local.strftime("%Y-%m-%d"), "--time", local.strftime("%H:%M:%S"),
        "--height", repr(height), "--pressure", "0", "--delta-t", repr(delta_t),
    ]
    done = subprocess.run(args, capture_output=True, text=True, check=True)
    result = json.loads(done.stdout)
    return result["ElevationAngle"], result["AzimuthAngle"]


def separation(a, b):
    """Angle between the directions (elevation, azimuth) a and b, degrees."""
    def vector(elevation, azimuth):
        e, z = math.radians(elevation), math.radians(azimuth)
        return (math.cos(e) * math.cos(z), math.cos(e) * math.sin(z), math.sin(e))
    u, v = vector(*a), vector(*b)
    chord = math.sqrt(sum((p - q) ** 2 for p, q in zip(u, v)))
    return math.degrees(2 * math.asin(chord / 2))


def main():
    cli = sys.argv[1]
    worst = 0.0
    failures = 0
    for label, text, lat, lon, height in CASES:
        when = datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S")
        e_alt, e_az, delta_t = ephem_direction(when, lat, lon, height)
        k_alt, k_az = kavintor_direction(cli, when, lat, lon, height, delta_t)
        apart = separation((e_alt, e_az), (k_alt, k_az))
        worst = max(worst, apart)
        flag = "ok" if apart < TOLERANCE_DEG else "FAIL"
        failures += apart >= TOLERANCE_DEG
        print(f"{flag:4} {label:32} ephem {e_alt:10.5f} {e_az:10.5f}  "
              f"kavintor {k_alt:10.5f} {k_az:10.5f}  apart {apart:.6f} deg")
    print(f"{len(CASES)} places and times, worst {worst:.6f} deg")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
