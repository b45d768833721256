# Writes Guide.json, the tutorial steps in both languages, beside this script. Edit the steps here (paths,
# hints, offsets) and run it; the build bakes Guide.json into Data/CH/Guide and Data/EN/Guide.
import json
import os
R = "UIManager/UICamera/GameUI/Rooms"
S = "UIManager/UICamera/GameUI/StaffMgr"
# The hand sits at (112, -80) from the control's centre plus this offset: its fingertip lands on the control.
ON_CONTROL = (-80, 50)


def step(ch, en, force="", show=(), forced=None, nxt=True, skip=False, pos=0, off=None, tip=True):
    if off is None:
        off = ON_CONTROL if force else (0, 0)
    d = {"isShowSkip": skip, "isShowHind": bool(force), "isShowTip": tip,
         "isForceGuide": bool(force) if forced is None else forced,
         "guidePathInHierarchy": list(show), "forcePathInHierarchy": force,
         "tipText": {"CH": ch, "EN": en}, "popoText": "", "isClick": bool(force),
         "isToNext": nxt, "isAnim": False, "pos": pos, "hindOffset": {"x": off[0], "y": off[1]}}
    return d

BILL_TABLE = "tc1"
# What lives in the hall (its staff, rubbish spots and visitors); a step that shows one of them slides the
# hall to it. The rubbish step shows a piece at the spot the rubbish tutorial uses.
HALL = R + "/HouseIn/content/HouseIn"
RUBBISH_SPOT = "5"
# Room views (the strip's anchored x) that bring a door into sight: a room keeps the view the player left it
# at, and the doors sit near its ends. Hall -540 to -2700, kitchen -540 to -1080, backyard -540 to -1620;
# the street's door is in sight from its usual view.
HALL_LEFT, HALL_RIGHT = -540, -2700
KITCHEN_LEFT, KITCHEN_RIGHT = -540, -1080
BACKYARD_LEFT = -540
STREET_DOOR = -1080
# The bottom row: the hand points at the button from just above its caption.
BOTTOM = (-90, 70)
level = [
 step("欢迎来到聚香居！我是掌柜小灯，今天带你开张第一天。",
      "Welcome to Lantern Kitchen! I'm Lantern, your host. Let's open the doors for our very first day."),
 step("第一位客人快到了！点箭头，进店里看看。", "Our first guest is almost here! Tap the arrow to step inside.",
      force=R + "/OutDoor/content/EnterHouse", nxt=False),
 step("客人坐下了！可是店里还没有服务员来点菜。", "Our guest has sat down, but there is nobody to take the order yet!",
      show=[R + "/HouseIn/content/Tables/" + BILL_TABLE]),
 step("点「员工」，去请一位服务员。", "Tap Staff to hire a waiter.", force="PanelHome/Staff", off=BOTTOM),
 step("这位服务员手脚麻利，点她的名片。", "This waiter is quick on her feet. Tap her card.",
      force="PanelStaff/Panel/List/Content/fwy_xm"),
 step("点「招聘」，请她来店里帮忙。", "Tap Hire to bring her on board.", force="PanelStaffDescribe/Panel/Upgrade",
      show=["PanelStaffDescribe/Panel/Title", "PanelStaffDescribe/Panel/Photo", "PanelStaffDescribe/Panel/Name"]),
 step("她已经上岗了！关掉这个窗口。", "She's on the team! Close this window.", force="PanelStaffDescribe/Panel/Quit"),
 step("再关掉员工列表，回到店里。", "Close the staff list to get back to the restaurant.", force="PanelStaff/Panel/Quit"),
 step("服务员会自己点菜、上菜、收拾桌子，不用你操心。",
      "Waiters take orders, bring the food and clear the tables all by themselves."),
 step("点好的菜由后厨来做，做好后服务员会端上桌。",
      "The kitchen cooks each order, then a waiter carries it to the table."),
 step("客人吃完结账，铜钱就进了这里。", "When guests pay, the coins land here.", show=["PanelHome/CoinBar"]),
 step("趁客人吃饭，看看我们的菜单。点「菜单」。", "While our guest eats, let's look at the menu. Tap Menu.",
      force="PanelHome/Menu", off=BOTTOM),
 step("每道菜都能升级，升级后卖得更贵，菜品分也更高。",
      "Every dish can be upgraded: it sells for more and raises the food score.",
      show=["PanelMenu/Panel/List/Content/c_myss"]),
 step("先关掉菜单。", "Close the menu for now.", force="PanelMenu/Panel/Quit"),
 step("这里是餐厅等级。菜品、服务、设施三项分数够了就能升级。",
      "This is the restaurant level. Raise the food, service and facility scores to level up.",
      show=["PanelHome/Level"]),
 step("看，服务员正忙着呢。", "Look, the waiter is hard at work."),
 step("客人正在吃饭，吃完就能收账了。", "Our guest is eating. Once they finish, the bill is ready.", nxt=False),
 step("客人吃饱了！点账单收钱。", "Our guest is done! Tap the bill to collect the money.",
      force=R + "/HouseIn/content/Tables/" + BILL_TABLE + "/States/Bill", pos=-1150),
 step("这是账单：卖价减去成本，就是赚到的铜钱。点「确定」。",
      "Here is the bill: the selling price minus the cost is what you earn. Tap OK.",
      force="PanelBill/Box/Confirm"),
 step("小馆正式开张啦！客人会源源不断地来。点「菜谱」买道新菜吧。",
      "We're open for business! Guests will keep coming. Tap Recipes to buy a new dish.",
      force="PanelHome/Shop", off=BOTTOM),
 step("这道菜很受欢迎，买下它！", "This dish is a crowd favourite. Buy it!", force="PanelShop/Panel/Item0/Buy"),
 step("买好了，新菜已经上了菜单。关掉商店。", "Done, it's on the menu now. Close the shop.",
      force="PanelShop/Panel/Quit"),
 step("再来看看装修。点「装修」。", "Now let's look at the decor. Tap Decorate.", force="PanelHome/Renovation", off=BOTTOM),
 step("桌椅摆设都能换新，设施分越高，餐厅越好升级。",
      "Tables, lamps and more can be replaced. A higher facility score helps the restaurant level up.",
      show=["PanelRenovation/Panel/List/Content/OutDoor_1"]),
 step("关掉装修界面。", "Close the decorating screen.", force="PanelRenovation/Panel/Quit"),
 step("以后桌椅上冒出箭头，就说明钱够了，可以升级。",
      "When an arrow pops up over a table or a decoration, you can afford its upgrade."),
 step("点餐厅等级，看看升级要什么。", "Tap the restaurant level to see what the next level needs.",
      force="PanelHome/Level"),
 step("三项条件都达标，就能升级餐厅。", "Meet all three conditions and the restaurant can level up.",
      show=["PanelRestaurant/Panel/Conditions"]),
 step("点「去提升」可以直接去对应的界面。", "Each Improve button takes you straight to the right screen.",
      show=["PanelRestaurant/Panel/Conditions/Food/Promote"]),
 step("关掉这个窗口。", "Close this window.", force="PanelRestaurant/Panel/Quit"),
 step("去后厨看看。点厨房门。", "Let's peek into the kitchen. Tap the kitchen door.",
      force=R + "/HouseIn/content/Enterkitchen", pos=HALL_RIGHT),
 step("这是后厨。菜做得越快，翻台越快。", "This is the kitchen. The faster dishes cook, the faster tables turn over."),
 step("回大堂吧。", "Let's head back to the dining hall.", force=R + "/Kitchen/content/EnterHouse",
      pos=KITCHEN_LEFT),
 step("员工偶尔会偷懒，头上冒泡时点一下，还有奖励哦。",
      "Staff slack off now and then. Tap them when a bubble pops up, and you may get a reward.",
      show=[HALL + "/Staff/fwy_xm"]),
 step("地上有垃圾会少赚钱，看到了记得打扫。",
      "Rubbish on the floor cuts your earnings, so sweep it up when you see it.",
      show=[HALL + "/Rubbish/Spot" + RUBBISH_SPOT]),
 step("完成任务能领奖励。", "Finish tasks to earn rewards.", show=["PanelHome/Task"]),
 step("铜钱不够时，可以来商城看看。", "Short of coins? The mall can help.", show=["PanelHome/Mall"]),
 step("每天来签到，还有好礼相送。", "Sign in every day for a gift.", show=["PanelHome/SignIn"]),
 step("最后，送你一份见面礼！", "And finally, a welcome gift for you!"),
 step("在线奖励已经可以领了，点这里就能领取。", "Your online reward is ready. Tap here to collect it.",
      show=["PanelHome/Award"]),
 # The cashier settles every bill, so the restaurant earns while the player only watches.
 step("再招一位收银员：每张账单她都会结清，你不点也一直有钱进账。点「员工」。",
      "One more hire: a cashier settles every bill, so coins keep coming even when you just watch. Tap Staff.",
      force="PanelHome/Staff", off=BOTTOM),
 step("这位收银员算盘打得飞快，点她的名片。", "This cashier's abacus never stops. Tap her card.",
      force="PanelStaff/Panel/List/Content/fwy_ll"),
 step("点「招聘」，请她加入。", "Tap Hire to bring her on board.", force="PanelStaffDescribe/Panel/Upgrade"),
 step("从现在起账单会自己结清。关掉这个窗口。", "From now on the bills settle themselves. Close this window.",
      force="PanelStaffDescribe/Panel/Quit"),
 step("再关掉员工列表，回到店里。", "Close the staff list to get back to the restaurant.", force="PanelStaff/Panel/Quit"),
 step("就这些啦！好好经营，祝小馆生意兴隆！", "That's all! Run it well, and may business boom!", nxt=False),
]

rub = R + "/HouseIn/content/HouseIn/Rubbish/Spot5"
rubbish = [
 step("哎呀，大堂地上有垃圾了！", "Oh no, there's rubbish on the dining-hall floor!", nxt=False, skip=True),
 step("先去厨房。", "First, head to the kitchen.", force=R + "/Backyard/content/Btn_Kitchen", pos=BACKYARD_LEFT,
      skip=True),
 step("再回到大堂。", "Now go back to the dining hall.", force=R + "/Kitchen/content/EnterHouse", pos=KITCHEN_LEFT,
      nxt=False, skip=True),
 step("点箭头进店里去。", "Tap the arrow to step inside.", force=R + "/OutDoor/content/EnterHouse", pos=STREET_DOOR,
      skip=True),
 step("点垃圾把它扫掉。", "Tap the rubbish to sweep it up.", force=rub, pos=-1150, skip=True),
 step("干净多了！以后雇个清洁工，他会自动打扫。",
      "Much better! Hire a cleaner later and the floor stays clean on its own.", nxt=False, skip=True),
]

B = R + "/Backyard/content"
# The plots one by one: their holder spans the whole yard, so it would leave the hint nowhere to go.
PLOTS = [B + "/Lands/Land" + str(i) for i in range(7)]
backyard = [
 step("餐厅升级了！后院也开放了。", "The restaurant levelled up, and the backyard is open!", skip=True),
 step("我们去后院看看。", "Let's go and see the backyard.", nxt=False, skip=True),
 step("先点箭头进店里。", "Tap the arrow to step inside first.", force=R + "/OutDoor/content/EnterHouse",
      pos=STREET_DOOR, skip=True),
 step("穿过大堂去厨房。", "Go through the hall to the kitchen.", force=R + "/HouseIn/content/Enterkitchen", pos=HALL_RIGHT, skip=True),
 step("从厨房后门去后院。", "Take the back door to the backyard.", force=R + "/Kitchen/content/EnterBackYard", pos=KITCHEN_RIGHT,
      skip=True),
 step("这里是后院，可以种菜。", "This is the backyard, where you can grow crops.", skip=True),
 step("这些是菜地。", "These are the plots.", show=PLOTS, skip=True),
 step("卖种子的小贩会来后院。", "A seed seller visits the backyard.", show=[B + "/Visitors/SaleCar"], skip=True),
 step("从他那里买种子，种在空地上。", "Buy seeds from him and plant them on an empty plot.", skip=True),
 step("庄稼成熟要花一点时间。", "Crops take a little while to grow.", skip=True),
 step("第一次种的很快就熟。", "Your first crops ripen quickly.", skip=True),
 step("小心小偷来偷菜！", "Watch out for thieves after your crops!", skip=True),
 step("看到小偷就点他，把他赶走。", "Tap a thief to chase him away.", skip=True),
 step("种点什么，等它成熟吧。", "Plant something and wait for it to ripen.", nxt=False, skip=True),
 step("庄稼熟了！点它收获。", "A crop is ripe! Tap it to harvest.", show=PLOTS, skip=True),
 step("收获的菜能卖钱。后院就交给你了！", "Harvests sell for coins. The backyard is all yours!", nxt=False, skip=True),
]

O = R + "/OutDoor/content"
outdoor = [
 step("餐厅又升级了！街上有新玩意儿。", "The restaurant levelled up again! There's something new on the street.", skip=True),
 step("我们去街上看看。", "Let's go and look at the street.", nxt=False, skip=True),
 step("先回厨房。", "Back to the kitchen first.", force=R + "/Backyard/content/Btn_Kitchen", pos=BACKYARD_LEFT,
      skip=True),
 step("回到大堂。", "Now into the dining hall.", force=R + "/Kitchen/content/EnterHouse", pos=KITCHEN_LEFT,
      skip=True),
 step("从大门出去。", "Out through the front door.", force=R + "/HouseIn/content/EnterOutDoor", pos=HALL_LEFT, skip=True),
 # The two stalls stand too far apart to be on the screen together: one step each.
 step("街边的小摊能玩小游戏，赢了有奖励。", "The street stalls have mini-games with prizes.",
      show=[O + "/Entrances/Ballon"], skip=True),
 step("那边的迷宫摊也能玩。", "The maze stall over there is another one.", show=[O + "/Entrances/Maze"], skip=True),
 step("有空就来玩两把吧！", "Come and play whenever you have a minute!", nxt=False, skip=True),
]

checker = [
 step("卫生检查员来了！", "The health inspector is here!", skip=True),
 step("他会检查地上的垃圾，有垃圾就要罚款。", "He checks the floor, and any rubbish means a fine.", skip=True),
 step("平时记得打扫，就不怕检查啦。", "Keep the floor clean and you have nothing to fear.", nxt=False, skip=True),
]

out = [{"id": "Level", "items": level}, {"id": "Rubbish", "items": rubbish},
       {"id": "Backyard", "items": backyard}, {"id": "OutDoor", "items": outdoor},
       {"id": "checker", "items": checker}]
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Guide.json"), "w") as f:
    json.dump(out, f, ensure_ascii=False, indent=1)
    f.write("\n")
print(len(level))
