#!/usr/bin/python3
"""Starts Orca (/usr/bin/orca, with the arguments given) with its debug file
written a line at a time. Orca opens that file with Python's default
buffering, which holds its last lines back until more come: a check that
follows what Orca says while it runs would wait for a line Orca has long
since said.

    orca-linebuffered.py ORCA-ARGUMENTS...
"""
import builtins
import runpy
import sys

opened = builtins.open


def linebuffered(file, mode='r', buffering=-1, *args, **kwargs):
    if mode == 'w' and buffering == -1:
        buffering = 1
    return opened(file, mode, buffering, *args, **kwargs)


builtins.open = linebuffered
sys.argv[0] = '/usr/bin/orca'
runpy.run_path('/usr/bin/orca', run_name='__main__')
