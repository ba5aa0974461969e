import sys, subprocess, time, os, re
sys.path.insert(0, '/work/main/tests/web')
from devtools import Tbrowser
from webdriver import Tfirefox
site, engine, log = sys.argv[1:4]
server = subprocess.Popen([sys.executable, '/work/main/tests/web/serve.py', site, '--port', '0'], stdout=subprocess.PIPE, text=True)
url = server.stdout.readline().split()[-1]
D = Tbrowser(width=1100, height=800, headless=False, extra=['--force-renderer-accessibility']) if engine=='chromium' else Tfirefox(width=1100,height=800,headless=False)
def spoken():
    return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{", open(log, errors='replace').read())
with D as b:
    time.sleep(3)
    w = subprocess.run(['xdotool','search','--onlyvisible','--name','.'],capture_output=True,text=True).stdout.split()[-1]
    subprocess.run(['xdotool','windowfocus','--sync',w]); time.sleep(1)
    subprocess.run(['xdotool','key','ctrl+l']); time.sleep(1); subprocess.run(['xdotool','type',url]); subprocess.run(['xdotool','key','Return']); time.sleep(5)
    n=len(spoken()); print('START', spoken())
    def keys(*k, wait=2.5):
        global n
        for x in k:
            if x.startswith('type:'): subprocess.run(['xdotool','type',x[5:]])
            else: subprocess.run(['xdotool','key',x])
            time.sleep(0.4)
        time.sleep(wait); s=spoken(); print(k, '->', s[n:]); n=len(s)
    keys('alt+s')
    keys('type:5','Return','type:3','Return','type:7','Return','Return')
    keys('alt+r')
    keys('type:-','Return','type:3','Return','type:7','alt+s')
    keys('Return')
    keys('alt+i')
    keys('Escape')
    keys('Insert+a')
    keys('ctrl+Home')
    for i in range(16): keys('Down', wait=1)
server.terminate()
