<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>Captions</name>
    <message>
        <source>QuillLabel 라벨 프로그램</source>
        <comment>menucaption/mainform</comment>
        <translation>QuillLabel Label Program</translation>
    </message>
    <message>
        <source>텍스트상자</source>
        <comment>buttonhint/textbtn</comment>
        <translation>Text Box</translation>
    </message>
    <message>
        <source>그림 넣기</source>
        <comment>buttonhint/imgbtn</comment>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>그라데이션</source>
        <comment>buttonhint/grdtbtn</comment>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>워드아트</source>
        <comment>buttonhint/wordartbtn</comment>
        <translation>Word Art</translation>
    </message>
    <message>
        <source>일련번호</source>
        <comment>buttonhint/serialnobtn</comment>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>바코드</source>
        <comment>buttonhint/barcodebtn</comment>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>2차원 바코드</source>
        <comment>buttonhint/barcode2dbtn</comment>
        <translation>2D Barcode</translation>
    </message>
    <message>
        <source>우편번호 바코드</source>
        <comment>buttonhint/zipbtn</comment>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>사선</source>
        <comment>buttonhint/linebtn</comment>
        <translation>Diagonal Line</translation>
    </message>
    <message>
        <source>직선</source>
        <comment>buttonhint/dlinebtn</comment>
        <translation>Horizontal Line</translation>
    </message>
    <message>
        <source>세로선</source>
        <comment>buttonhint/vlinebtn</comment>
        <translation>Vertical Line</translation>
    </message>
    <message>
        <source>둥근사각형</source>
        <comment>buttonhint/roundrectbtn</comment>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>사각형</source>
        <comment>buttonhint/rectbtn</comment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원형</source>
        <comment>buttonhint/ellipsebtn</comment>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>선 색</source>
        <comment>buttonhint/linecolorbtn</comment>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>채우기 색</source>
        <comment>buttonhint/fillcolorbtn</comment>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>선 굵기</source>
        <comment>buttonhint/linethickbtn</comment>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>선 모양</source>
        <comment>buttonhint/linestylebtn</comment>
        <translation>Line Style</translation>
    </message>
    <message>
        <source>글꼴</source>
        <comment>buttonhint/fontname</comment>
        <translation>Font</translation>
    </message>
    <message>
        <source>글꼴 크기</source>
        <comment>buttonhint/fontsize</comment>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>밑줄</source>
        <comment>buttonhint/underlinebtn</comment>
        <translation>Underline</translation>
    </message>
    <message>
        <source>기울임꼴</source>
        <comment>buttonhint/italicbtn</comment>
        <translation>Italic</translation>
    </message>
    <message>
        <source>굵게</source>
        <comment>buttonhint/boldbtn</comment>
        <translation>Bold</translation>
    </message>
    <message>
        <source>글자 색</source>
        <comment>buttonhint/fontcolorbtn</comment>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>왼쪽 맞춤</source>
        <comment>buttonhint/l_alignbtn</comment>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>가운데 맞춤</source>
        <comment>buttonhint/c_alignbtn</comment>
        <translation>Center</translation>
    </message>
    <message>
        <source>오른쪽 맞춤</source>
        <comment>buttonhint/r_alignbtn</comment>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>개체를 왼쪽으로 정렬</source>
        <comment>buttonhint/obj_leftalignbtn</comment>
        <translation>Align Objects Left</translation>
    </message>
    <message>
        <source>개체를 오른쪽으로 정렬</source>
        <comment>buttonhint/obj_rightalignbtn</comment>
        <translation>Align Objects Right</translation>
    </message>
    <message>
        <source>개체를 위쪽으로 정렬</source>
        <comment>buttonhint/obj_topalignbtn</comment>
        <translation>Align Objects Top</translation>
    </message>
    <message>
        <source>도형 모양 바꾸기</source>
        <comment>buttonhint/shapecombobox</comment>
        <translation>Change Shape</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <comment>buttonhint/newbtn</comment>
        <translation>New</translation>
    </message>
    <message>
        <source>열기</source>
        <comment>buttonhint/openbtn</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>저장</source>
        <comment>buttonhint/savebtn</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <comment>buttonhint/cutbtn</comment>
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사</source>
        <comment>buttonhint/copybtn</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <comment>buttonhint/pastebtn</comment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>미리보기</source>
        <comment>buttonhint/previewbtn</comment>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>인쇄</source>
        <comment>buttonhint/printbtn</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>확대</source>
        <comment>buttonhint/zoominbtn</comment>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>축소</source>
        <comment>buttonhint/zoomoutbtn</comment>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>화면 배율</source>
        <comment>buttonhint/zoompercentbox</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>데이터목록 관리</source>
        <comment>buttonhint/dbmanagebtn</comment>
        <translation>Data List Manager</translation>
    </message>
    <message>
        <source>데이터목록 만들기</source>
        <comment>buttonhint/dbmakebtn</comment>
        <translation>New Data List</translation>
    </message>
    <message>
        <source>데이터목록 열기</source>
        <comment>buttonhint/dbopenbtn</comment>
        <translation>Open Data List</translation>
    </message>
    <message>
        <source>좌로 90도 회전</source>
        <comment>buttonhint/l_rotatebtn</comment>
        <translation>Rotate 90° Left</translation>
    </message>
    <message>
        <source>우로 90도 회전</source>
        <comment>buttonhint/r_rotatebtn</comment>
        <translation>Rotate 90° Right</translation>
    </message>
    <message>
        <source>좌우 바꾸기</source>
        <comment>buttonhint/lr_flipbtn</comment>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>상하 바꾸기</source>
        <comment>buttonhint/ud_flipbtn</comment>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>개체 맨 앞으로</source>
        <comment>buttonhint/bringtofrontbtn</comment>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>개체 맨 뒤로</source>
        <comment>buttonhint/sendtobackbtn</comment>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>한칸 앞으로</source>
        <comment>buttonhint/tobringbtn</comment>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>한칸 뒤로</source>
        <comment>buttonhint/tobackbtn</comment>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>라벨 가로 방향</source>
        <comment>buttonhint/garobtn</comment>
        <translation>Landscape Label</translation>
    </message>
    <message>
        <source>라벨 세로 방향</source>
        <comment>buttonhint/serobtn</comment>
        <translation>Portrait Label</translation>
    </message>
    <message>
        <source>홈페이지</source>
        <comment>buttonhint/homepagebtn</comment>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>도움말</source>
        <comment>buttonhint/helpbtn</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>CD 라벨 프로그램 실행</source>
        <comment>buttonhint/rondelbtn</comment>
        <translation>Run the CD Label Program</translation>
    </message>
    <message>
        <source>변경된 내용을 저장하시겠습니까?</source>
        <comment>mainmessage/filesave</comment>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>저장 확인</source>
        <comment>mainmessage/filesavecaption</comment>
        <translation>Confirm Save</translation>
    </message>
    <message>
        <source>라벨 파일 저장</source>
        <comment>mainmessage/savetitle</comment>
        <translation>Save Label File</translation>
    </message>
    <message>
        <source>같은 이름의 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</source>
        <comment>mainmessage/fileapply</comment>
        <translation>A file with the same name already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>파일 바꾸기 확인</source>
        <comment>mainmessage/fileapplycaption</comment>
        <translation>Confirm Replace</translation>
    </message>
    <message>
        <source>데이터 파일을 찾을 수 없습니다 : %s</source>
        <comment>mainmessage/filenotfound</comment>
        <translation>Cannot find the data file: %s</translation>
    </message>
    <message>
        <source>현재 페이지를 삭제하시겠습니까?</source>
        <comment>mainmessage/deletepage</comment>
        <translation>Do you want to delete the current page?</translation>
    </message>
    <message>
        <source>페이지 삭제</source>
        <comment>mainmessage/deletepagecaption</comment>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>데이터 필드와 연결된 개체는 복사할 수 없습니다.</source>
        <comment>mainmessage/copyerror</comment>
        <translation>Objects linked to a data field cannot be copied.</translation>
    </message>
    <message>
        <source>데이터 필드와 연결된 개체는 Ctrl 키를 누른 채 끌어서 복사할 수 없습니다.</source>
        <comment>mainmessage/movecopyerror</comment>
        <translation>Objects linked to a data field cannot be copied by dragging with the Ctrl key held down.</translation>
    </message>
    <message>
        <source>정렬할 개체를 두 개 이상 선택하십시오.</source>
        <comment>mainmessage/selecterror</comment>
        <translation>Select two or more objects to align.</translation>
    </message>
    <message>
        <source>선택한 개체의 글꼴이 이 컴퓨터에 설치되어 있지 않습니다.%s</source>
        <comment>mainmessage/fonterror</comment>
        <translation>The font of the selected object is not installed on this computer.%s</translation>
    </message>
    <message>
        <source>라벨종류</source>
        <comment>mainmessage/statuslabelcaption</comment>
        <translation>Label type</translation>
    </message>
    <message>
        <source>라벨수</source>
        <comment>mainmessage/statuslabelno</comment>
        <translation>Labels</translation>
    </message>
    <message>
        <source>행</source>
        <comment>mainmessage/statusrow</comment>
        <translation>rows</translation>
    </message>
    <message>
        <source>열</source>
        <comment>mainmessage/statuscolume</comment>
        <translation>columns</translation>
    </message>
    <message>
        <source>개</source>
        <comment>mainmessage/statuslabelnum</comment>
        <translation>labels</translation>
    </message>
    <message>
        <source>CD 라벨 프로그램을 실행합니다. 현재 작업을 저장하고 이 프로그램을 닫으시겠습니까?</source>
        <comment>mainmessage/quillcd</comment>
        <translation>The CD label program will be started. Do you want to save the current work and close this program?</translation>
    </message>
    <message>
        <source>CD 라벨 프로그램</source>
        <comment>mainmessage/quillcdcaption</comment>
        <translation>CD Label Program</translation>
    </message>
    <message>
        <source>인쇄 가능 영역을 벗어난 개체가 있습니다.%s인쇄를 취소하시겠습니까?</source>
        <comment>mainmessage/printareaout</comment>
        <translation>Some objects lie outside the printable area.%sDo you want to cancel printing?</translation>
    </message>
    <message>
        <source>인쇄 영역 확인</source>
        <comment>mainmessage/printareaoutcaption</comment>
        <translation>Check Print Area</translation>
    </message>
    <message>
        <source>굴림</source>
        <comment>fontname/fontname</comment>
        <translatorcomment>A font family name (data): stays as written.</translatorcomment>
        <translation>굴림</translation>
    </message>
    <message>
        <source>사선</source>
        <comment>shapecombo/items1</comment>
        <translation>Diagonal Line</translation>
    </message>
    <message>
        <source>직선</source>
        <comment>shapecombo/items2</comment>
        <translation>Horizontal Line</translation>
    </message>
    <message>
        <source>세로선</source>
        <comment>shapecombo/items3</comment>
        <translation>Vertical Line</translation>
    </message>
    <message>
        <source>둥근사각형</source>
        <comment>shapecombo/items4</comment>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>사각형</source>
        <comment>shapecombo/items5</comment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원형</source>
        <comment>shapecombo/items6</comment>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>원형</source>
        <comment>shapecombo/items7</comment>
        <translation>Circle</translation>
    </message>
    <message>
        <source>투명</source>
        <comment>shapecombo/items8</comment>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>사선</source>
        <comment>shapecombo/mstline</comment>
        <translation>Diagonal Line</translation>
    </message>
    <message>
        <source>직선</source>
        <comment>shapecombo/mstdline</comment>
        <translation>Horizontal Line</translation>
    </message>
    <message>
        <source>세로선</source>
        <comment>shapecombo/mstvline</comment>
        <translation>Vertical Line</translation>
    </message>
    <message>
        <source>둥근사각형</source>
        <comment>shapecombo/mstroundrect</comment>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>사각형</source>
        <comment>shapecombo/mstrectangle</comment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원형</source>
        <comment>shapecombo/mstellipse</comment>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>원형</source>
        <comment>shapecombo/mstcircle</comment>
        <translation>Circle</translation>
    </message>
    <message>
        <source>투명</source>
        <comment>shapecombo/msttransparent</comment>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>QuillLabel 라벨 파일 (*.qbl)|*.qbl</source>
        <comment>opensave/filefilter</comment>
        <translation>QuillLabel Label Files (*.qbl)|*.qbl</translation>
    </message>
    <message>
        <source>파일라벨</source>
        <comment>labeltype/filelabel</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>파일라벨</translation>
    </message>
    <message>
        <source>주소라벨</source>
        <comment>labeltype/item1</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>주소라벨</translation>
    </message>
    <message>
        <source>물류라벨</source>
        <comment>labeltype/item2</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>물류라벨</translation>
    </message>
    <message>
        <source>바코드라벨</source>
        <comment>labeltype/item3</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>바코드라벨</translation>
    </message>
    <message>
        <source>파일라벨</source>
        <comment>labeltype/item4</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>파일라벨</translation>
    </message>
    <message>
        <source>인덱스라벨</source>
        <comment>labeltype/item5</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>인덱스라벨</translation>
    </message>
    <message>
        <source>카세트라벨</source>
        <comment>labeltype/item6</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>카세트라벨</translation>
    </message>
    <message>
        <source>CD라벨</source>
        <comment>labeltype/item7</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>CD라벨</translation>
    </message>
    <message>
        <source>명함</source>
        <comment>labeltype/item8</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>명함</translation>
    </message>
    <message>
        <source>원형라벨</source>
        <comment>labeltype/item9</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>원형라벨</translation>
    </message>
    <message>
        <source>분류라벨</source>
        <comment>labeltype/item10</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>분류라벨</translation>
    </message>
    <message>
        <source>다용도라벨</source>
        <comment>labeltype/item11</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>다용도라벨</translation>
    </message>
    <message>
        <source>사용자 정의</source>
        <comment>labeltype/item12</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>일반용지</source>
        <comment>papertype/item1</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>일반용지</translation>
    </message>
    <message>
        <source>레이저전용</source>
        <comment>papertype/item2</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>레이저전용</translation>
    </message>
    <message>
        <source>잉크젯전용</source>
        <comment>papertype/item3</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>잉크젯전용</translation>
    </message>
    <message>
        <source>투명라벨</source>
        <comment>papertype/item4</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>투명라벨</translation>
    </message>
    <message>
        <source>방수라벨</source>
        <comment>papertype/item5</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>방수라벨</translation>
    </message>
    <message>
        <source>크라프트</source>
        <comment>papertype/item6</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>크라프트</translation>
    </message>
    <message>
        <source>광택라벨</source>
        <comment>papertype/item7</comment>
        <translatorcomment>A paper kind of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>광택라벨</translation>
    </message>
    <message>
        <source>명함</source>
        <comment>labelkind/businesscard</comment>
        <translatorcomment>A product family of the paper catalog (data, looked up by this name): stays Korean.</translatorcomment>
        <translation>명함</translation>
    </message>
    <message>
        <source>사용자 정의 라벨용지</source>
        <comment>newmodify/caption</comment>
        <translation>Custom Label Paper</translation>
    </message>
    <message>
        <source>제품분류</source>
        <comment>newmodify/labeltype</comment>
        <translation>Product Category</translation>
    </message>
    <message>
        <source>라벨크기</source>
        <comment>newmodify/labelsize</comment>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>너비</source>
        <comment>newmodify/labelwidth</comment>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <comment>newmodify/labelheight</comment>
        <translation>Height</translation>
    </message>
    <message>
        <source>라벨수</source>
        <comment>newmodify/labelcount</comment>
        <translation>Labels</translation>
    </message>
    <message>
        <source>종이</source>
        <comment>newmodify/papertype</comment>
        <translation>Paper</translation>
    </message>
    <message>
        <source>라벨위치 (단위 : mm )</source>
        <comment>newmodify/setlabel</comment>
        <translation>Label Position (unit: mm)</translation>
    </message>
    <message>
        <source>위쪽 여백</source>
        <comment>newmodify/topgap</comment>
        <translation>Top Margin</translation>
    </message>
    <message>
        <source>왼쪽 여백</source>
        <comment>newmodify/leftgap</comment>
        <translation>Left Margin</translation>
    </message>
    <message>
        <source>아래쪽 여백</source>
        <comment>newmodify/bottomgap</comment>
        <translation>Bottom Margin</translation>
    </message>
    <message>
        <source>가로갯수</source>
        <comment>newmodify/colsno</comment>
        <translation>Across</translation>
    </message>
    <message>
        <source>세로갯수</source>
        <comment>newmodify/rowsno</comment>
        <translation>Down</translation>
    </message>
    <message>
        <source>세로간격</source>
        <comment>newmodify/rowgap</comment>
        <translation>Vertical Gap</translation>
    </message>
    <message>
        <source>가로간격</source>
        <comment>newmodify/colgap</comment>
        <translation>Horizontal Gap</translation>
    </message>
    <message>
        <source>모서리 둥글기</source>
        <comment>newmodify/roundgap</comment>
        <translation>Corner Radius</translation>
    </message>
    <message>
        <source>미리보기</source>
        <comment>newmodify/viewlabel</comment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>추가</source>
        <comment>common/addbtn</comment>
        <translation>Add</translation>
    </message>
    <message>
        <source>수정</source>
        <comment>common/modifybtn</comment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>사용자 정의</source>
        <comment>common/userbtn</comment>
        <translation>Custom</translation>
    </message>
    <message>
        <source>인쇄 미리보기</source>
        <comment>previewfrm/formcaption</comment>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>인쇄(&amp;T)</source>
        <comment>previewfrm/printbtn</comment>
        <translation>Prin&amp;t</translation>
    </message>
    <message>
        <source>이전(&amp;P)</source>
        <comment>previewfrm/prepagebtn</comment>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>다음(&amp;N)</source>
        <comment>previewfrm/nextpagebtn</comment>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>처음(&amp;F)</source>
        <comment>previewfrm/firstpagebtn</comment>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>마지막(&amp;L)</source>
        <comment>previewfrm/lastpagebtn</comment>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>확대(&amp;I)</source>
        <comment>previewfrm/zoomupbtn</comment>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>축소(&amp;O)</source>
        <comment>previewfrm/zoomdownbtn</comment>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <comment>previewfrm/closebtn</comment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>배율 :</source>
        <comment>previewfrm/label1</comment>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>확대/축소(&amp;Z)</source>
        <comment>previewfrm/zoomlist</comment>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>페이지 이동</source>
        <comment>previewfrm/pagebtn</comment>
        <translation>Go to Page</translation>
    </message>
    <message>
        <source>인쇄할 페이지 선택</source>
        <comment>selectprintpage/form</comment>
        <translation>Select Pages to Print</translation>
    </message>
    <message>
        <source>인쇄 위치 보정</source>
        <comment>selectprintpage/printrange</comment>
        <translation>Print Position Adjustment</translation>
    </message>
    <message>
        <source>인쇄 범위</source>
        <comment>selectprintpage/printoption1</comment>
        <translation>Print Range</translation>
    </message>
    <message>
        <source>모든 페이지</source>
        <comment>selectprintpage/items0</comment>
        <translation>All Pages</translation>
    </message>
    <message>
        <source>한 페이지</source>
        <comment>selectprintpage/items1</comment>
        <translation>One Page</translation>
    </message>
    <message>
        <source>페이지 범위</source>
        <comment>selectprintpage/items2</comment>
        <translation>Page Range</translation>
    </message>
    <message>
        <source>왼쪽 여백 :</source>
        <comment>selectprintpage/leftmargin</comment>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>위쪽 여백 :</source>
        <comment>selectprintpage/topmargin</comment>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>확인</source>
        <comment>selectprintpage/okbtn</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>selectprintpage/cancelbtn</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>일련번호</source>
        <comment>serialnumm/fcaption</comment>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>선 굵기 바꾸기</source>
        <comment>linesetform/formcaption</comment>
        <translation>Change Line Width</translation>
    </message>
    <message>
        <source>선 굵기</source>
        <comment>linesetform/linewidth</comment>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>확인</source>
        <comment>linesetform/okbtn</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>linesetform/cancelbtn</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>추가</source>
        <comment>fieldaddmodify/addmode</comment>
        <translation>Add</translation>
    </message>
    <message>
        <source>수정</source>
        <comment>fieldaddmodify/modifymode</comment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>필드 추가</source>
        <comment>fieldaddmodify/groupadd</comment>
        <translation>Add Field</translation>
    </message>
    <message>
        <source>필드 수정</source>
        <comment>fieldaddmodify/groupmodify</comment>
        <translation>Edit Field</translation>
    </message>
    <message>
        <source>데이터 목록|*.mdb;*.accdb;*.xls;*.xlsx;*.ods;*.db;*.dbf;*.txt;*.csv;*.sqlite;*.db3|Access|*.mdb;*.accdb|Excel|*.xls;*.xlsx|OpenDocument|*.ods|Paradox|*.db|dBase|*.dbf|텍스트|*.txt;*.csv|SQLite|*.sqlite;*.db3</source>
        <comment>dbadmin/opendbfilter</comment>
        <translation>Data Lists|*.mdb;*.accdb;*.xls;*.xlsx;*.ods;*.db;*.dbf;*.txt;*.csv;*.sqlite;*.db3|Access|*.mdb;*.accdb|Excel|*.xls;*.xlsx|OpenDocument|*.ods|Paradox|*.db|dBase|*.dbf|Text|*.txt;*.csv|SQLite|*.sqlite;*.db3</translation>
    </message>
    <message>
        <source>선택한 데이터를 삭제하시겠습니까?</source>
        <comment>dbadmin/deldata</comment>
        <translation>Do you want to delete the selected data?</translation>
    </message>
    <message>
        <source>데이터 삭제</source>
        <comment>dbadmin/deldatacaption</comment>
        <translation>Delete Data</translation>
    </message>
    <message>
        <source>엑셀 파일에서는 데이터를 삭제할 수 없습니다.</source>
        <comment>dbadmin/delxls</comment>
        <translation>Data cannot be deleted from an Excel file.</translation>
    </message>
    <message>
        <source>삭제할 수 없음</source>
        <comment>dbadmin/delxlscaption</comment>
        <translation>Cannot Delete</translation>
    </message>
    <message>
        <source>번째 자료</source>
        <comment>dbadmin/number</comment>
        <translation>(record number)</translation>
    </message>
    <message>
        <source>현재 위치 :</source>
        <comment>dbadmin/record</comment>
        <translation>Current position:</translation>
    </message>
    <message>
        <source>우편번호</source>
        <comment>createdb/postbox</comment>
        <translatorcomment>A field name of Korean address lists (data, compared with field names): stays Korean.</translatorcomment>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>주소</source>
        <comment>createdb/addressbox</comment>
        <translatorcomment>A field name of Korean address lists (data, compared with field names): stays Korean.</translatorcomment>
        <translation>주소</translation>
    </message>
    <message>
        <source>주소1</source>
        <comment>createdb/addressbox1</comment>
        <translatorcomment>A field name of Korean address lists (data, compared with field names): stays Korean.</translatorcomment>
        <translation>주소1</translation>
    </message>
    <message>
        <source>(없음)</source>
        <comment>option/dbnull</comment>
        <translatorcomment>Compared with field values of data lists, also by the command-line tool: stays Korean.</translatorcomment>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>QuillLabel 정보</source>
        <comment>about/caption</comment>
        <translation>About QuillLabel</translation>
    </message>
    <message>
        <source>닫기</source>
        <comment>about/closebtn</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>홈페이지 :</source>
        <comment>about/homepage</comment>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>최신 버전은 도움말 메뉴의 [업데이트 확인]이나 홈페이지에서 받으실 수 있습니다.</source>
        <comment>about/update</comment>
        <translation>The latest version is available from [Check for Updates] in the Help menu or from the home page.</translation>
    </message>
    <message>
        <source>QuillLabel 버전 0.1</source>
        <comment>about/version</comment>
        <translation>QuillLabel Version 0.1</translation>
    </message>
    <message>
        <source>주소 : 서울특별시 중구 예시로 123 탈베로빌딩 5층</source>
        <comment>about/a_addr</comment>
        <translation>Address: 5F Talvero Bldg., 123 Yesi-ro, Jung-gu, Seoul, Korea</translation>
    </message>
    <message>
        <source>(주)탈베로 본사</source>
        <comment>about/a_call</comment>
        <translation>TALVERO Co., Ltd. Head Office</translation>
    </message>
    <message>
        <source>전자우편 : support@example.com</source>
        <comment>about/a_email</comment>
        <translation>Email: support@example.com</translation>
    </message>
    <message>
        <source>팩스 : 02-123-4568</source>
        <comment>about/a_fax</comment>
        <translation>Fax: +82-2-123-4568</translation>
    </message>
    <message>
        <source>전화 : 02-123-4567</source>
        <comment>about/a_tel</comment>
        <translation>Phone: +82-2-123-4567</translation>
    </message>
    <message>
        <source>주소 : 경기도 성남시 분당구 예시로 45 예시빌딩 2층</source>
        <comment>about/b_addr</comment>
        <translation>Address: 2F Yesi Bldg., 45 Yesi-ro, Bundang-gu, Seongnam-si, Gyeonggi-do, Korea</translation>
    </message>
    <message>
        <source>고객지원센터</source>
        <comment>about/b_call</comment>
        <translation>Customer Support Center</translation>
    </message>
    <message>
        <source>팩스 : 031-123-4568</source>
        <comment>about/b_fax</comment>
        <translation>Fax: +82-31-123-4568</translation>
    </message>
    <message>
        <source>전화 : 031-123-4567</source>
        <comment>about/b_tel</comment>
        <translation>Phone: +82-31-123-4567</translation>
    </message>
    <message>
        <source>구입처 안내</source>
        <comment>about/c_call</comment>
        <translation>Where to Buy</translation>
    </message>
    <message>
        <source>고객상담 (수신자 부담) : 080-123-4567  평일 09:00 ~ 18:00</source>
        <comment>about/collectcall</comment>
        <translation>Customer Service (toll-free in Korea): 080-123-4567  Weekdays 09:00 ~ 18:00</translation>
    </message>
</context>
</TS>
