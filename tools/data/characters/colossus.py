"""The Colossus ("FinalBoss"): a stone giant three cells across and three
tall, hunched, with huge fists, lava glowing through its chest and eye slit
and a lava crystal on its head, just below where its laser starts.

Character frame: the object's centre, feet at y = -45 (box -45..45 on every
axis), facing +z. The attacks land on the game's timers: "Attack1" (the
crush) reaches its slam on the 71st update, then "Attack3" lifts the fists
again; "Attack2" (the swing) reaches the end of its sweep on the 41st.
"""

from cellart.mesh import Material

from . import biped, parts
from .parts import CharacterMesh
from .rig import Bone, Character, StanceSet, pose

STONE = Material("ColossusStone", (0.50, 0.47, 0.44), ks=(0.15, 0.15, 0.15), ns=12.0)
DARK = Material("ColossusDarkStone", (0.27, 0.26, 0.27), ks=(0.2, 0.2, 0.2), ns=16.0)
LAVA = Material("ColossusLava", (1.0, 0.45, 0.1), ka=(2.2, 0.9, 0.2), ks=(0.3, 0.2, 0.1))

Y = (0.0, 1.0, 0.0)
Z = (0.0, 0.0, 1.0)


def hips():
    m = CharacterMesh("ColossusHips")
    s, d = m.material(STONE), m.material(DARK)
    parts.box(m, s, (0.0, -1.0, 0.0), (15.0, 6.0, 10.0), 2.0)
    parts.box(m, d, (0.0, 3.8, 0.0), (15.5, 1.3, 10.5), 0.5)
    return m


def torso():
    m = CharacterMesh("ColossusTorso")
    s, d, lv = m.material(STONE), m.material(DARK), m.material(LAVA)
    parts.box(m, s, (0.0, 7.0, 0.0), (14.0, 8.0, 10.0), 2.5)
    parts.box(m, s, (0.0, 21.0, 0.0), (24.0, 11.0, 13.0), 3.5)
    parts.box(m, d, (0.0, 22.0, 12.6), (14.0, 7.0, 1.2), 0.6)
    parts.bipyramid(m, lv, (0.0, 22.0, 13.6), Z, 3.0, 0.0, 5.0, sides=4, across=Y)
    for x in (-6.0, 0.0, 6.0):
        parts.box(m, lv, (x, 7.0 - abs(x) * 0.3, 10.05), (1.6, 3.0, 0.3), 0.1)
    for k, y in enumerate((28.0, 20.0, 12.0)):
        parts.bipyramid(m, d, (0.0, y, -12.5), (0.0, 0.5, -1.0), 7.0 - k, 0.0, 3.0, sides=4)
    return m


def head():
    m = CharacterMesh("ColossusHead")
    s, d, lv = m.material(STONE), m.material(DARK), m.material(LAVA)
    parts.box(m, s, (0.0, 7.0, 2.0), (8.0, 7.0, 8.0), 2.0)
    parts.box(m, d, (0.0, 10.8, 9.4), (8.4, 1.9, 1.3), 0.5)
    parts.box(m, lv, (0.0, 7.6, 9.9), (6.0, 1.1, 0.4), 0.15)
    parts.box(m, d, (0.0, 2.4, 5.4), (6.6, 2.6, 5.4), 1.0)
    parts.bipyramid(m, lv, (0.0, 14.5, 0.5), Y, 9.0, 0.0, 3.2, sides=4)
    return m


def upper_arm():
    m = CharacterMesh("ColossusUpperArm")
    s, d = m.material(STONE), m.material(DARK)
    parts.ellipsoid(m, d, (0.0, 2.0, 0.0), (10.0, 8.0, 10.0), rings=8, sectors=12)
    parts.frustum(m, s, (0.0, 0.0, 0.0), (0.0, -17.0, 0.0), (6.0, 6.0), (5.0, 5.0))
    return m


def forearm():
    m = CharacterMesh("ColossusForearm")
    s, d, lv = m.material(STONE), m.material(DARK), m.material(LAVA)
    parts.frustum(m, s, (0.0, 1.0, 0.0), (0.0, -14.0, 0.0), (5.5, 5.5), (7.0, 7.0))
    parts.box(m, s, (0.0, -20.0, 1.0), (7.5, 6.5, 7.5), 2.0)
    for k in range(4):
        parts.box(m, d, (-5.1 + 3.4 * k, -24.3, 8.2), (1.4, 1.6, 1.0), 0.4)
    parts.box(m, lv, (0.0, -6.0, 6.8), (1.2, 5.0, 0.4), 0.15)
    return m


def thigh():
    m = CharacterMesh("ColossusThigh")
    parts.frustum(m, m.material(STONE), (0.0, 2.0, 0.0), (0.0, -12.0, 0.0), (8.0, 8.0),
                  (7.0, 7.0))
    return m


def shin():
    m = CharacterMesh("ColossusShin")
    s, d = m.material(STONE), m.material(DARK)
    parts.frustum(m, s, (0.0, 0.0, 0.0), (0.0, -10.0, 0.5), (7.0, 7.0), (8.5, 8.5))
    parts.box(m, d, (0.0, -11.5, 2.5), (10.0, 2.5, 12.0), 1.5)
    for x in (-6.0, 0.0, 6.0):
        parts.box(m, s, (x, -12.0, 14.0), (2.4, 2.0, 1.6), 0.6)
    return m


BONES = [
    Bone("Root", None, (0.0, -30.0, 0.0)),
    Bone("Hips", "Root", (0.0, 15.0, 0.0), hips),
    Bone("Torso", "Hips", (0.0, 3.0, 0.0), torso),
    Bone("Head", "Torso", (0.0, 32.0, 4.0), head),
    Bone("LeftUpperArm", "Torso", (27.0, 26.0, 0.0), upper_arm),
    Bone("LeftForearm", "LeftUpperArm", (0.0, -18.0, 0.0), forearm),
    Bone("RightUpperArm", "Torso", (-27.0, 26.0, 0.0), upper_arm),
    Bone("RightForearm", "RightUpperArm", (0.0, -18.0, 0.0), forearm),
    Bone("LeftThigh", "Hips", (12.0, -4.0, 0.0), thigh),
    Bone("LeftShin", "LeftThigh", (0.0, -12.0, 0.0), shin),
    Bone("RightThigh", "Hips", (-12.0, -4.0, 0.0), thigh),
    Bone("RightShin", "RightThigh", (0.0, -12.0, 0.0), shin),
]


def poses():
    p = {}
    stand = pose(Torso=(8.0,), Head=(-6.0,), LeftUpperArm=(-5.0, 10.0), LeftForearm=(-15.0,),
                 RightUpperArm=(-5.0, -10.0), RightForearm=(-15.0,), LeftThigh=(-5.0,),
                 LeftShin=(5.0,), RightThigh=(-5.0,), RightShin=(5.0,))
    p["Stand"] = stand
    p["StandBreath"] = pose(stand, Torso=(10.0,), Head=(-8.0, 0.0, 6.0),
                            LeftUpperArm=(-8.0, 12.0), LeftForearm=(-20.0,),
                            RightUpperArm=(-8.0, -12.0), RightForearm=(-20.0,))
    cl, pl, cr, pr = biped.walk_cycle(stand, thigh_fwd=22.0, thigh_back=18.0, shin_back=26.0,
                                      shin_pass=40.0, arm_fwd=18.0, arm_back=16.0, elbow=20.0,
                                      lean=4.0, twist=6.0, arm_out=12.0)
    p["StompContactL"], p["StompPassL"], p["StompContactR"], p["StompPassR"] = cl, pl, cr, pr
    p["RaiseFists"] = pose(stand, Torso=(-12.0,), Head=(-14.0,),
                           LeftUpperArm=(-150.0, 0.0, -12.0), LeftForearm=(-25.0,),
                           RightUpperArm=(-150.0, 0.0, 12.0), RightForearm=(-25.0,))
    p["HoldHigh"] = pose(p["RaiseFists"], Torso=(-15.0,), LeftUpperArm=(-155.0, 0.0, -12.0),
                         RightUpperArm=(-155.0, 0.0, 12.0), LeftForearm=(-35.0,),
                         RightForearm=(-35.0,))
    p["Slam"] = pose(stand, Torso=(35.0,), Head=(-30.0,), LeftUpperArm=(-75.0, 0.0, -10.0),
                     LeftForearm=(-10.0,), RightUpperArm=(-75.0, 0.0, 10.0),
                     RightForearm=(-10.0,), LeftThigh=(-25.0, 4.0), LeftShin=(30.0,),
                     RightThigh=(-25.0, -4.0), RightShin=(30.0,))
    p["Rise"] = pose(stand, Torso=(18.0,), Head=(-15.0,), LeftUpperArm=(-40.0, 10.0),
                     LeftForearm=(-20.0,), RightUpperArm=(-40.0, -10.0), RightForearm=(-20.0,),
                     LeftThigh=(-14.0, 4.0), LeftShin=(18.0,), RightThigh=(-14.0, -4.0),
                     RightShin=(18.0,))
    p["WindUp"] = pose(stand, Torso=(10.0, 0.0, -45.0), Head=(-8.0, 0.0, 30.0),
                       RightUpperArm=(-80.0, -20.0), RightForearm=(-20.0,),
                       LeftUpperArm=(-80.0, 10.0, -20.0), LeftForearm=(-30.0,),
                       LeftThigh=(-20.0, 6.0), LeftShin=(20.0,), RightThigh=(10.0, -6.0))
    p["SwingThrough"] = pose(stand, Torso=(15.0, 0.0, 45.0), Head=(-10.0, 0.0, -30.0),
                             RightUpperArm=(-85.0, -10.0, 20.0), RightForearm=(-10.0,),
                             LeftUpperArm=(-80.0, 30.0), LeftForearm=(-15.0,),
                             LeftThigh=(5.0, 6.0), RightThigh=(-20.0, -6.0),
                             RightShin=(20.0,))
    p["FollowThrough"] = pose(p["SwingThrough"], Torso=(12.0, 0.0, 55.0),
                              RightUpperArm=(-50.0, -10.0, 20.0), LeftUpperArm=(-45.0, 30.0))
    p["Charge"] = pose(stand, Torso=(-14.0,), Head=(-25.0,), LeftUpperArm=(-40.0, 55.0),
                       LeftForearm=(-30.0,), RightUpperArm=(-40.0, -55.0), RightForearm=(-30.0,))
    beam = pose(stand, Torso=(12.0,), Head=(10.0,), LeftUpperArm=(-20.0, 35.0),
                LeftForearm=(-40.0,), RightUpperArm=(-20.0, -35.0), RightForearm=(-40.0,),
                LeftThigh=(-10.0, 10.0), LeftShin=(14.0,), RightThigh=(-10.0, -10.0),
                RightShin=(14.0,))
    p["Beam"] = beam
    p["BeamTremor"] = pose(beam, Torso=(13.0, 0.0, 2.0), Head=(12.0, 0.0, -2.0))
    hit = biped.flinch(stand, back=14.0, arms=30.0)
    p["Flinch"] = hit
    p["Slump"] = pose(stand, Root=(5.0,), Torso=(35.0,), Head=(30.0,),
                      LeftUpperArm=(-10.0, 8.0), LeftForearm=(-10.0,),
                      RightUpperArm=(-10.0, -8.0), RightForearm=(-10.0,),
                      LeftThigh=(-15.0, 4.0), LeftShin=(25.0,), RightThigh=(-15.0, -4.0),
                      RightShin=(25.0,))
    p["FallForward"] = pose(stand, Root=(60.0,), Torso=(20.0,), Head=(-20.0,),
                            LeftUpperArm=(-100.0, 25.0), LeftForearm=(-15.0,),
                            RightUpperArm=(-100.0, -25.0), RightForearm=(-15.0,),
                            LeftThigh=(0.0, 4.0), RightThigh=(0.0, -4.0))
    p["Dead"] = pose(biped.lying_front(head_turn=25.0), LeftUpperArm=(-95.0, 70.0),
                     RightUpperArm=(-95.0, -70.0))
    return p


# Laser 0 and the way back 1: "LaserToStand" waits for the beam loop to come
# round, and is dropped by any other set (the game also asks for it after a
# laser attack that started no beam). Loops 3; hand-overs 5; attacks 7; pain
# 9; dying 11.
SETS = [
    StanceSet("Stand", 3, "Reflexive_Recursive", [("Stand", 50), ("StandBreath", 50)]),
    StanceSet("Attack1", 7, "None", [("Stand", 25), ("RaiseFists", 30), ("HoldHigh", 16),
                                     ("Slam", 10)], "Attack3"),
    StanceSet("Attack2", 7, "None", [("Stand", 26), ("WindUp", 15), ("SwingThrough", 8),
                                     ("FollowThrough", 16), ("Stand", 16)], "Stand"),
    StanceSet("Attack3", 5, "None", [("Slam", 14), ("Rise", 14), ("Stand", 14)], "Stand"),
    StanceSet("StandToLaser", 7, "None", [("Stand", 20), ("Charge", 20), ("Beam", 20)], "Laser"),
    StanceSet("Laser", 0, "Reflexive_Recursive", [("Beam", 3), ("BeamTremor", 3)]),
    StanceSet("LaserToStand", 1, "None", [("Beam", 24), ("Stand", 24)], "Stand"),
    StanceSet("Death", 11, "None", [("Flinch", 10), ("Slump", 20), ("FallForward", 16),
                                    ("Dead", 10)], "Dead"),
    StanceSet("Dead", 11, "Recursive", [("Dead", 10)]),
    StanceSet("Pain", 9, "None", [("Flinch", 18), ("Stand", 18)], "Stand"),
    StanceSet("Walk", 3, "Recursive", [("StompContactL", 11), ("StompPassL", 11),
                                       ("StompContactR", 11), ("StompPassR", 11),
                                       ("StompContactL", 11)]),
    StanceSet("StandToWalk", 5, "None", [("Stand", 10), ("StompContactL", 10)], "Walk"),
    StanceSet("WalkToStand", 5, "None", [("StompContactL", 11), ("Stand", 11)], "Stand"),
]


def character():
    return Character("FinalBoss", BONES, poses(), SETS, "Stand",
                     (-45.0, -45.0, -45.0), (45.0, 45.0, 45.0),
                     timings={"Attack1": (3, 71), "Attack2": (2, 41)})
