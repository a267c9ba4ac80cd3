"""Characters as data: bones, key poses, stance sets and their choreography, and
the text files the engine reads for them (.ryc, .qxa, .qxm, .qxc).

Poses are written by hand as (pitch, roll, yaw) in degrees per bone, the
bone's turn in its parent's frame: R = Ry(yaw) Rx(pitch) Rz(roll). For a limb
hanging down a negative pitch swings it forward; for the torso and head a
positive pitch bends them forward. The character's left is +x, so a positive
roll lifts a left arm outward and a negative one a right arm.

The engine takes three angles instead, a turn about Y, then about X, then
about Y again (QXQXCStanceData's orientationFromDegrees), and blends stances
with a slerp that does not correct signs. So every pose is converted here to
such angles with the quaternion's scalar part kept positive, and neighbouring
stances are checked to lie in the same hemisphere.
"""

import math
import os

import numpy as np

F32 = np.float32


# ---------------------------------------------------------------------------
# Rotations the way the engine builds them.

def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[1.0, 0.0, 0.0], [0.0, c, -s], [0.0, s, c]])


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, 0.0, s], [0.0, 1.0, 0.0], [-s, 0.0, c]])


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0.0], [s, c, 0.0], [0.0, 0.0, 1.0]])


def pose_matrix(pitch, roll, yaw):
    return rot_y(yaw) @ rot_x(pitch) @ rot_z(roll)


def quat_axis(deg, axis):
    h = math.radians(deg) * 0.5
    s = math.sin(h)
    return np.array([axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h)])


def quat_mul(b, a):
    """Hamilton product b (x) a as (x, y, z, w)."""
    bx, by, bz, bw = b
    ax, ay, az, aw = a
    return np.array([
        bw * ax + aw * bx + (by * az - bz * ay),
        bw * ay + aw * by + (bz * ax - bx * az),
        bw * az + aw * bz + (bx * ay - by * ax),
        bw * aw - (bx * ax + by * ay + bz * az),
    ])


def engine_quat(angles):
    """QXQXCStanceData's orientation: Ry(a) (x) Rx(b) (x) Ry(c)."""
    a, b, c = angles
    q = quat_axis(a, (0.0, 1.0, 0.0))
    q = quat_mul(q, quat_axis(b, (1.0, 0.0, 0.0)))
    return quat_mul(q, quat_axis(c, (0.0, 1.0, 0.0)))


def quat_matrix(q):
    x, y, z, w = q
    return np.array([
        [w * w + x * x - y * y - z * z, 2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y],
        [2 * x * y + 2 * w * z, w * w - x * x + y * y - z * z, 2 * y * z - 2 * w * x],
        [2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, w * w - x * x - y * y + z * z],
    ])


def engine_angles(pitch, roll, yaw):
    """Stance angles (about Y, X, Y) for a pose turn, rounded as written, with a
    positive quaternion scalar."""
    m = pose_matrix(pitch, roll, yaw)
    sb = math.hypot(m[0][1], m[2][1])
    b = math.degrees(math.atan2(sb, m[1][1]))
    if sb > 1e-9:
        a = math.degrees(math.atan2(m[0][1], m[2][1]))
        c = math.degrees(math.atan2(m[1][0], -m[1][2]))
    else:
        if m[1][1] < 0.0:
            raise ValueError("a bone turned upside down cannot be written")
        a = math.degrees(math.atan2(m[0][2], m[0][0]))
        c = 0.0
    # (a + 180, -b, c + 180) is the same turn; keep whichever reads closer to
    # a plain pitch, so a limb swung forward shows as (0, -30, 0).
    def wrap(x):
        return (x + 180.0) % 360.0 - 180.0

    candidates = [(wrap(a), b, wrap(c)), (wrap(a + 180.0), -b, wrap(c + 180.0))]
    a, b, c = min(candidates, key=lambda t: abs(t[0]) + abs(t[2]))
    # The quaternion's scalar is cos(b / 2) cos((a + c) / 2): keep it positive.
    if abs(a + c) > 180.0:
        a -= math.copysign(360.0, a + c)
    angles = [round(a, 3), round(b, 3), round(c, 3)]
    if engine_quat(angles)[3] < 0.0:
        raise AssertionError("negative stance quaternion for %s" % ((pitch, roll, yaw),))
    got = quat_matrix(engine_quat(angles))
    if np.max(np.abs(got - m)) > 2e-4:
        raise AssertionError("angle conversion failed for %s" % ((pitch, roll, yaw),))
    return tuple(angles)


# ---------------------------------------------------------------------------
# Characters.

class Bone:
    def __init__(self, name, parent, joint, build=None):
        self.name = name
        self.parent = parent  # bone name or None for the anchor
        self.joint = joint  # translation in the parent's frame (anchor: character frame)
        self.build = build  # () -> CharacterMesh, or None for a bone without a model


class StanceSet:
    def __init__(self, name, priority, movement, stances, next_set=None):
        self.name = name
        self.priority = priority
        self.movement = movement  # "None", "Reflexive", "Recursive", "Reflexive_Recursive"
        self.stances = stances  # [(pose name, movement speed), ...]
        self.next_set = next_set

    def loops(self):
        return self.movement in ("Recursive", "Reflexive_Recursive")


class Character:
    def __init__(self, folder, bones, poses, sets, start, box_min, box_max, timings=None):
        self.folder = folder  # Data/Character/<folder>/<folder>.ryc
        self.bones = bones
        self.poses = poses  # name -> {bone: (pitch, roll, yaw)}
        self.sets = sets  # the choreography's order: set 0 is the fallback of unknown names
        self.start = start
        self.box_min = box_min
        self.box_max = box_max
        # set name -> (stance index, update count): when a stance must show,
        # counted in updates from the request (attacks that land on a timer).
        self.timings = timings or {}

    def bone(self, name):
        for b in self.bones:
            if b.name == name:
                return b
        raise KeyError(name)

    def set(self, name):
        for s in self.sets:
            if s.name == name:
                return s
        raise KeyError(name)


def mirror_pose(pose):
    """The same pose for the other side: left and right swap, rolls and yaws turn."""
    out = {}
    for bone, (p, r, y) in pose.items():
        if bone.startswith("Left"):
            other = "Right" + bone[4:]
        elif bone.startswith("Right"):
            other = "Left" + bone[5:]
        else:
            other = bone
        out[other] = (p, -r, -y)
    return out


def pose(base=None, **bones):
    """A pose from a base pose with some bones replaced (missing angles are 0)."""
    out = dict(base or {})
    for name, angles in bones.items():
        angles = tuple(angles) + (0.0,) * (3 - len(angles))
        out[name] = angles
    return out


# ---------------------------------------------------------------------------
# Files.

def fmt(x):
    s = "%.4f" % x
    if s.startswith("-") and float(s) == 0.0:
        s = s[1:]
    s = s.rstrip("0").rstrip(".")
    return s if s else "0"


def tuple_text(v):
    return "(" + ", ".join(fmt(c) for c in v) + ")"


def character_dir(run_dir, character):
    return os.path.join(run_dir, "Data", "Character", character.folder)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def skeleton_text(character):
    # No comments or blank lines: the skeleton reader echoes them to the console.
    lines = []
    for b in character.bones:
        if b.build is not None:
            lines += ["Model: " + b.name, "\tFile_Path: Models\\" + b.name + ".obj"]
    for b in character.bones:
        lines.append("Bone: " + b.name)
        lines.append("\tModel_Name: " + (b.name if b.build is not None else "Null"))
        lines.append("\tTranslation: " + tuple_text(b.joint))
    for b in character.bones:
        if b.parent is not None:
            lines += ["Relation:", "\tParent: " + b.parent, "\tChild: " + b.name]
    anchors = [b.name for b in character.bones if b.parent is None]
    lines.append("Anchor_Bone: " + anchors[0])
    return "\n".join(lines) + "\n"


def choreography_text(character):
    lines = []
    for s in character.sets:
        lines += ["Stance_Set: " + s.name, "\tFile_Path: " + s.name + ".qxm"]
        if s.next_set is not None:
            lines.append("\tNext_Stance: " + s.next_set)
        lines.append("\tStance_Priority: %d" % s.priority)
    lines.append("Starting_Stance_Set: " + character.start)
    return "\n".join(lines) + "\n"


def stance_set_text(character, s):
    lines = ["# %s %s: generated by tools/data/gen_characters.py, do not edit"
             % (character.folder, s.name)]
    for name, speed in s.stances:
        lines += ["Stance:", "\tStance_File_Path: Stances\\" + name + ".qxc",
                  "\tMovement_Speed: " + fmt(speed)]
    lines.append("Movement_Type: " + s.movement)
    return "\n".join(lines) + "\n"


def stance_angles(character, pose_name):
    p = character.poses[pose_name]
    return [(b.name, engine_angles(*p.get(b.name, (0.0, 0.0, 0.0)))) for b in character.bones]


def stance_text(character, pose_name):
    lines = ["# %s pose %s: generated by tools/data/gen_characters.py, do not edit"
             % (character.folder, pose_name)]
    for bone, angles in stance_angles(character, pose_name):
        lines += ["Bone: " + bone, "\tOrientation: " + tuple_text(angles)]
    return "\n".join(lines) + "\n"


def write_character(run_dir, character):
    """Writes the character file, its bone models and its whole choreography;
    returns the bone meshes by name for the checks."""
    base = character_dir(run_dir, character)
    meshes = {}
    for b in character.bones:
        if b.build is None:
            continue
        mesh = b.build()
        meshes[b.name] = mesh
        stem = os.path.join(base, "Models", b.name)
        write_text(stem + ".obj", mesh.obj_text(b.name + ".mtl"))
        write_text(stem + ".mtl", mesh.mtl_text())
    write_text(os.path.join(base, character.folder + ".ryc"), skeleton_text(character))
    chor = os.path.join(base, "Choreography")
    write_text(os.path.join(chor, character.folder + "Choreography.qxa"),
               choreography_text(character))
    used = []
    for s in character.sets:
        write_text(os.path.join(chor, s.name + ".qxm"), stance_set_text(character, s))
        for name, _ in s.stances:
            if name not in used:
                used.append(name)
    for name in used:
        write_text(os.path.join(chor, "Stances", name + ".qxc"), stance_text(character, name))
    return meshes


# ---------------------------------------------------------------------------
# Playback timing, in single precision as the engine adds it up.

THRESHOLD = F32(0.9999999)


def move_updates(speed):
    """Updates the move out of a stance of this speed takes."""
    rate = F32(1.0) / F32(speed) if speed > 0 else F32(1.0)
    progress = F32(0.0)
    n = 0
    while True:
        n += 1
        progress = F32(progress + rate)
        if progress > THRESHOLD:
            return n


def chain(s):
    """The stance chain a player builds: [(pose, speed of the move out of it)]."""
    nodes = list(s.stances)
    if s.movement in ("Reflexive", "Reflexive_Recursive") and len(nodes) > 1:
        for k in range(len(nodes) - 2, -1, -1):
            nodes.append((nodes[k][0], nodes[k][1]))
    return nodes


def arrival_updates(s):
    """For each node of the chain, the update (counted from the request) on which
    it shows with progress 0; the last entry is when the set hands over or, for a
    looping set, starts again."""
    nodes = chain(s)
    t = 0
    out = [0]
    for _, speed in nodes[:-1]:
        t += move_updates(speed)
        out.append(t)
    if len(nodes) == 1:
        out = [0, 1]
    return out


# ---------------------------------------------------------------------------
# Posing, for the checks and previews.

def bone_matrices(character, pose_name):
    """World 4 x 4 matrix of every bone for a pose, as the engine draws them."""
    p = character.poses[pose_name]
    world = {}
    for b in character.bones:
        local = np.eye(4)
        local[:3, :3] = quat_matrix(engine_quat(engine_angles(*p.get(b.name, (0.0, 0.0, 0.0)))))
        local[:3, 3] = b.joint
        world[b.name] = local if b.parent is None else world[b.parent] @ local
    return world


def posed_points(character, meshes, pose_name):
    world = bone_matrices(character, pose_name)
    pts = []
    for name, mesh in meshes.items():
        m = world[name]
        for tris in mesh.triangles.values():
            for tri, _ in tris:
                for q in tri:
                    pts.append((m @ np.array([q[0], q[1], q[2], 1.0]))[:3])
    return np.array(pts)


def check_character(character, meshes, stand_pose, floor_tolerance=0.35):
    """Problems of a character's data: unknown names, poses in opposite
    hemispheres, timings, and a standing pose that does not stand on the floor."""
    problems = []
    names = [b.name for b in character.bones]
    for b in character.bones:
        if b.parent is not None and b.parent not in names[:names.index(b.name)]:
            problems.append("bone %s: parent %s is not defined before it" % (b.name, b.parent))
    for name, p in character.poses.items():
        for bone in p:
            if bone not in names:
                problems.append("pose %s names no bone %s" % (name, bone))
    set_names = [s.name for s in character.sets]
    if character.start not in set_names:
        problems.append("starting set %s does not exist" % character.start)
    for s in character.sets:
        if not s.loops() and s.next_set not in set_names:
            problems.append("set %s does not loop and hands over to no set" % s.name)
        for pname, speed in s.stances:
            if pname not in character.poses:
                problems.append("set %s uses the unknown pose %s" % (s.name, pname))
        nodes = chain(s)
        for (a, _), (b, _) in zip(nodes, nodes[1:]):
            qa = dict(stance_angles(character, a))
            qb = dict(stance_angles(character, b))
            for bone in names:
                d = float(np.dot(engine_quat(qa[bone]), engine_quat(qb[bone])))
                if d < 0.2:
                    problems.append("set %s: bone %s turns too far between %s and %s (dot %.2f)"
                                    % (s.name, bone, a, b, d))
    for set_name, (index, when) in character.timings.items():
        got = arrival_updates(character.set(set_name))[index]
        if got != when:
            problems.append("set %s reaches stance %d on update %d, wants %d"
                            % (set_name, index, got, when))
    pts = posed_points(character, meshes, stand_pose)
    low = float(pts[:, 1].min())
    if abs(low - character.box_min[1]) > floor_tolerance:
        problems.append("standing pose's lowest point is %.2f, the floor is at %.2f"
                        % (low, character.box_min[1]))
    return problems
