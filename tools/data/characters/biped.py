"""Key poses every two-legged character shares in shape: the four poses of a
walk or run cycle, a flinch, and the poses of falling and lying dead. Each
character calls these with its own amounts and adds its own poses.

All bipeds have the same bone names: Root (no model, the pivot the whole body
falls about, a few units above the floor), Hips, Torso, Head, Left/Right
UpperArm and Forearm, Left/Right Thigh and Shin. Angles follow rig.py.
"""

from .rig import mirror_pose, pose

BONES = ["Root", "Hips", "Torso", "Head", "LeftUpperArm", "LeftForearm", "RightUpperArm",
         "RightForearm", "LeftThigh", "LeftShin", "RightThigh", "RightShin"]


def with_upper(base, upper):
    """`base` with the torso, head and arms of `upper`."""
    out = dict(base)
    for bone in ("Torso", "Head", "LeftUpperArm", "LeftForearm", "RightUpperArm", "RightForearm"):
        if bone in upper:
            out[bone] = upper[bone]
    return out


def with_legs(base, legs):
    out = dict(base)
    for bone in ("Hips", "LeftThigh", "LeftShin", "RightThigh", "RightShin"):
        if bone in legs:
            out[bone] = legs[bone]
    return out


def walk_cycle(stand, thigh_fwd, thigh_back, shin_back, shin_pass, arm_fwd, arm_back,
               elbow, lean, twist, arm_out=8.0, elbow_pass=None):
    """contact L, passing L, contact R, passing R: in the contact poses the left
    (right) foot reaches forward and the other arm swings forward; in the passing
    poses the trailing leg swings through under the body with its knee bent."""
    base_lean = stand.get("Torso", (0.0, 0.0, 0.0))[0]
    head_pitch = stand.get("Head", (0.0, 0.0, 0.0))[0]
    contact = pose(stand,
                   Hips=(0.0, 0.0, -twist * 0.7),
                   Torso=(base_lean + lean, 0.0, twist),
                   Head=(head_pitch - lean * 0.7, 0.0, -twist),
                   LeftThigh=(-thigh_fwd, 2.0), LeftShin=(thigh_fwd * 0.35,),
                   RightThigh=(thigh_back, -2.0), RightShin=(shin_back,),
                   RightUpperArm=(-arm_fwd, -arm_out), RightForearm=(-elbow * 1.2,),
                   LeftUpperArm=(arm_back, arm_out), LeftForearm=(-elbow * 0.8,))
    ep = elbow_pass if elbow_pass is not None else elbow * 1.1
    passing = pose(stand,
                   Hips=(0.0, 0.0, 0.0),
                   Torso=(base_lean + lean * 1.15, 0.0, 0.0),
                   Head=(head_pitch - lean * 0.8, 0.0, 0.0),
                   LeftThigh=(thigh_back * 0.25, 2.0), LeftShin=(thigh_back * 0.35,),
                   RightThigh=(-thigh_fwd * 0.55, -2.0), RightShin=(shin_pass,),
                   RightUpperArm=(-arm_fwd * 0.15, -arm_out), RightForearm=(-ep,),
                   LeftUpperArm=(arm_back * 0.15, arm_out), LeftForearm=(-ep,))
    return contact, passing, mirror_pose(contact), mirror_pose(passing)


def flinch(stand, back=16.0, arms=40.0):
    """Thrown back by a hit: chest and head back, arms flung out."""
    t = stand.get("Torso", (0.0, 0.0, 0.0))[0]
    return pose(stand, Torso=(t - back, 0.0, 0.0), Head=(-back * 1.1, 0.0, 0.0),
                LeftUpperArm=(-arms * 0.8, arms), LeftForearm=(-arms * 1.2,),
                RightUpperArm=(-arms * 0.8, -arms), RightForearm=(-arms * 1.2,),
                LeftThigh=(-12.0, 3.0), LeftShin=(14.0,), RightThigh=(6.0, -3.0),
                RightShin=(8.0,))


def lying_back(arm_spread=70.0, head_turn=0.0):
    """On its back: Root turned back a quarter, arms spread on the floor."""
    return pose(Root=(-90.0,), Hips=(0.0,), Torso=(0.0,), Head=(-5.0, 0.0, head_turn),
                LeftUpperArm=(-35.0, arm_spread), LeftForearm=(-25.0,),
                RightUpperArm=(-35.0, -arm_spread), RightForearm=(-25.0,),
                LeftThigh=(10.0, 10.0), LeftShin=(10.0,), RightThigh=(14.0, -8.0),
                RightShin=(6.0,))


def lying_front(head_turn=0.0):
    """Face down: Root turned forward a quarter, arms stretched past the head."""
    return pose(Root=(90.0,), Hips=(0.0,), Torso=(0.0,), Head=(-30.0, 0.0, head_turn),
                LeftUpperArm=(-150.0, 35.0), LeftForearm=(-15.0,),
                RightUpperArm=(-140.0, -30.0), RightForearm=(-25.0,),
                LeftThigh=(4.0, 8.0), LeftShin=(20.0,), RightThigh=(-4.0, -10.0),
                RightShin=(35.0,))
